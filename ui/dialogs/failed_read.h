#pragma once
// What a read offers when its passes did not confirm every field: open the
// read as far as it was confirmed, read again with more passes, or close.

#include <QString>

class QWidget;

namespace tarvel::ui {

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

} // namespace tarvel::ui
