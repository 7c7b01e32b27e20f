/*
 * Asks for consent before values are cut or changed, with one paragraph per field giving its
 * caption and the reason. An empty list needs no consent and gives true without a box; otherwise
 * the answer to the question is the result.
 */
#include "ui/dialogs/send_question.h"

#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_texts.h"

#include <QCoreApplication>

namespace tarvel::ui {

bool sendAnyway(MessageBoxes& boxes, QWidget* parent,
                const std::vector<FieldNotSentWhole>& fields) {
    if (fields.empty())
        return true;
    const int count = static_cast<int>(fields.size());
    // The singular has its own text, since %n alone does not adapt the wording to a count of 1.
    QString text =
        count == 1
            ? QCoreApplication::translate("SendQuestion",
                                          "The dialer cannot take this field whole:")
            : QCoreApplication::translate(
                  "SendQuestion", "The dialer cannot take these %n fields whole:", nullptr, count);
    for (const FieldNotSentWhole& f : fields) {
        // A label that ends in a colon of its own ("Objekt Code:") gets no second one.
        QString caption = fieldCaption(f.field);
        if (!caption.endsWith(QLatin1Char(':')))
            caption += QLatin1Char(':');
        text += QStringLiteral("\n\n") + caption + QLatin1Char('\n') + messageText(f.reason) +
                QLatin1Char('.');
    }
    text += QStringLiteral("\n\n") +
            QCoreApplication::translate("SendQuestion",
                                        "Send anyway, with these values cut or changed?");
    return boxes.question(parent, applicationTitle(), text);
}

} // namespace tarvel::ui
