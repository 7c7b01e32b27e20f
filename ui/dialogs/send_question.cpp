#include "ui/dialogs/send_question.h"

#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"

namespace tarvel::ui {

bool sendAnyway(MessageBoxes& boxes, QWidget* parent,
                const std::vector<FieldNotSentWhole>& fields) {
    if (fields.empty())
        return true;
    QString text =
        fields.size() == 1
            ? QStringLiteral("The dialer cannot take this field whole:")
            : QStringLiteral("The dialer cannot take these %1 fields whole:").arg(fields.size());
    for (const FieldNotSentWhole& f : fields) {
        // A label that ends in a colon of its own ("Objekt Code:") gets no second one.
        QString caption = fieldCaption(f.field);
        if (!caption.endsWith(QLatin1Char(':')))
            caption += QLatin1Char(':');
        text += QStringLiteral("\n\n") + caption + QLatin1Char('\n') +
                QString::fromStdString(f.reason) + QLatin1Char('.');
    }
    text += QStringLiteral("\n\nSend anyway, with these values cut or changed?");
    return boxes.question(parent, applicationTitle(), text);
}

} // namespace tarvel::ui
