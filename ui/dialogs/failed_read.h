#pragma once
// What a read offers when its passes did not confirm every field: open the
// read as far as it was confirmed, read again with more passes, or close.

#include <QString>

#include <cstddef>

class QWidget;

namespace tarvel::ui {

class MessageBoxes;

enum class FailedReadChoice { Close, OpenConfirmed, ReadAgain };

struct FailedReadOffer {
    bool openConfirmed = false; // some field was confirmed
    bool readAgain = false;     // the read had fewer passes than a read may have
};

// The buttons' texts beside Close.
QString openConfirmedText();
QString readAgainText();

// A box with the error icon, `text`, a button for each offer and Close (also
// Escape). Reading again is the default when it is offered.
FailedReadChoice askAfterFailedRead(QWidget* parent, const QString& caption, const QString& text,
                                    FailedReadOffer offer);

// Before Save or Send of a form opened as far as a read confirmed: true when
// no field is left unconfirmed, or when the installer answers Yes to the
// question that says how many are.
enum class NotConfirmedUse { Save, Send };
bool goOnNotConfirmed(MessageBoxes& boxes, QWidget* parent, std::size_t notConfirmed,
                      NotConfirmedUse use);

} // namespace tarvel::ui
