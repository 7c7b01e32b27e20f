/*
 * Turns one list of doubtful values into either a refusal or a yes/no question before a send.
 * listed() splits the list by its refused flag and builds the text both functions append to their
 * opening sentence. nothingRefused() has to be asked first: sendAnyway() skips refused values and
 * returns true when there are no others.
 */
#include "ui/dialogs/send_question.h"

#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_texts.h"

#include <QCoreApplication>

namespace tarvel::ui {
namespace {

// Each field of the kind asked for as its caption, and on the next line what
// is wrong with its value; the count of them.
std::pair<int, QString> listed(const std::vector<UnreadableValue>& values, bool refused) {
    int count = 0;
    QString text;
    for (const UnreadableValue& v : values) {
        if (v.refused != refused)
            continue;
        ++count;
        // A label that ends in a colon of its own ("Objekt Code:") gets no second one.
        QString caption = fieldCaption(v.field);
        if (!caption.endsWith(QLatin1Char(':')))
            caption += QLatin1Char(':');
        // Each entry opens with a blank line, so the text can follow the opening sentence directly
        // and needs no separator from the caller.
        text += QStringLiteral("\n\n") + caption + QLatin1Char('\n') + messageText(v.reason) +
                QLatin1Char('.');
    }
    return {count, text};
}

} // namespace

bool nothingRefused(MessageBoxes& boxes, QWidget* parent,
                    const std::vector<UnreadableValue>& values) {
    const auto [count, fields] = listed(values, true);
    if (count == 0)
        return true;
    // The parentheses around the choice matter: + binds tighter than ?:, so without them the
    // fields would be added to the plural sentence alone. A single value has its own sentence
    // without a number, while %n is filled from count.
    const QString text =
        (count == 1 ? QCoreApplication::translate(
                          "SendQuestion",
                          "Nothing was sent: the dialer could not give back this value as it "
                          "stands.")
                    : QCoreApplication::translate("SendQuestion",
                                                  "Nothing was sent: the dialer could not give "
                                                  "back these %n values as they stand.",
                                                  nullptr, count)) +
        fields;
    showCommandError(boxes, parent, text,
                     QCoreApplication::translate("SendQuestion", "Correct and send again."));
    return false;
}

bool sendAnyway(MessageBoxes& boxes, QWidget* parent, const std::vector<UnreadableValue>& values) {
    const auto [count, fields] = listed(values, false);
    if (count == 0)
        return true;
    // The opening sentence, the fields and the closing question are joined into one text, and the
    // answer to the box is returned as it is.
    QString text =
        count == 1
            ? QCoreApplication::translate("SendQuestion",
                                          "The dialer cannot take this field whole:")
            : QCoreApplication::translate(
                  "SendQuestion", "The dialer cannot take these %n fields whole:", nullptr, count);
    text += fields + QStringLiteral("\n\n") +
            QCoreApplication::translate("SendQuestion",
                                        "Send anyway, with these values cut or changed?");
    return boxes.question(parent, applicationTitle(), text);
}

} // namespace tarvel::ui
