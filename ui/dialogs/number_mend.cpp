#include "ui/dialogs/number_mend.h"

#include "link/failure.h"
#include "model/input_rules.h"
#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_texts.h"
#include "ui/form/text_bytes.h"

#include <QCoreApplication>

namespace tarvel::ui {

QString numberFieldMessage(const NumberFieldFault& fault) {
    QString caption = fieldCaption(fault.field);
    if (catalogue::spec(fault.field).hidden)
        caption += QCoreApplication::translate("NumberMend", " (hidden field %1)")
                       .arg(QString::fromStdString(catalogue::spec(fault.field).name));
    return errorBoxText(messageText(fault.message)) + QLatin1Char('\n') + caption;
}

void offerToMendHiddenNumberFields(MessageBoxes& boxes, QWidget* parent, Configuration& config) {
    for (const NumberFieldFault& fault : numberFieldFaults(config)) {
        const FieldSpec& spec = catalogue::spec(fault.field);
        if (!spec.hidden)
            continue;
        const std::string nearest = rules::nearestAllowed(config.text(fault.field), spec.maximum);
        const QString text = numberFieldMessage(fault) + QStringLiteral("\n\n") +
                             QCoreApplication::translate(
                                 "NumberMend", "This field is not on the form, so it cannot be "
                                               "corrected there. Set it to %1, the nearest allowed "
                                               "value?")
                                 .arg(fromBytes(nearest));
        if (boxes.question(parent, applicationTitle(), text))
            config.setText(fault.field, nearest);
    }
}

bool numberFieldsReady(MessageBoxes& boxes, QWidget* parent, Configuration& config) {
    offerToMendHiddenNumberFields(boxes, parent, config);
    const auto faults = numberFieldFaults(config);
    if (faults.empty())
        return true;
    boxes.error(parent, applicationTitle(),
                numberFieldMessage(faults.front()) + QStringLiteral("\n\n") +
                    QString::fromLatin1(hints::kNumberField));
    return false;
}

} // namespace tarvel::ui
