/*
 * Words the faults of a configuration's number fields and decides whether it may go on.
 * numberFieldsReady first offers to mend the hidden fields, one question each, then looks for
 * faults again and reports the first one left. Mending writes straight into the caller's
 * configuration.
 */
#include "ui/dialogs/number_mend.h"

#include "link/failure.h"
#include "model/input_rules.h"
#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_texts.h"
#include "ui/form/text_bytes.h"

#include <QCoreApplication>

namespace tarvel::ui {

namespace {

// The fault in the window's language, by its kind: the field's text, its
// label and maximum filled into the sentence the link words in English.
QString faultText(const NumberFieldFault& fault) {
    const FieldSpec& spec = catalogue::spec(fault.field);
    const QString text = QString::fromStdString(fault.text);
    if (!fault.outOfRange)
        return QCoreApplication::translate("NumberMend", "'%1' is not a valid integer value")
            .arg(text);
    // With the text "300" and a maximum of 255, this gives '300' is out of range for "label" (0 to
    // 255), the field's own label in place of label.
    return QCoreApplication::translate("NumberMend", "'%1' is out of range for \"%2\" (0 to %3)")
        .arg(text, catalogueText(spec.label), QString::number(spec.maximum));
}

} // namespace

QString numberFieldMessage(const NumberFieldFault& fault) {
    QString caption = fieldCaption(fault.field);
    if (catalogue::spec(fault.field).hidden)
        caption += QCoreApplication::translate("NumberMend", " (hidden field %1)")
                       .arg(QString::fromStdString(catalogue::spec(fault.field).name));
    // In English the integer sentence ends in a letter and gains a full stop, while the range
    // sentence ends in ")" and stays as it is.
    return errorBoxText(faultText(fault)) + QLatin1Char('\n') + caption;
}

void offerToMendHiddenNumberFields(MessageBoxes& boxes, QWidget* parent, Configuration& config) {
    for (const NumberFieldFault& fault : numberFieldFaults(config)) {
        const FieldSpec& spec = catalogue::spec(fault.field);
        // A field on the form is left for the user to correct there.
        if (!spec.hidden)
            continue;
        const std::string nearest = rules::nearestAllowed(config.text(fault.field), spec.maximum);
        const QString text = numberFieldMessage(fault) + QStringLiteral("\n\n") +
                             QCoreApplication::translate(
                                 "NumberMend", "This field is not on the form, so it cannot be "
                                               "corrected there. Set it to %1, the nearest allowed "
                                               "value?")
                                 .arg(fromBytes(nearest));
        // On No the faulty text stays, so numberFieldsReady finds it again.
        if (boxes.question(parent, applicationTitle(), text))
            config.setText(fault.field, nearest);
    }
}

bool numberFieldsReady(MessageBoxes& boxes, QWidget* parent, Configuration& config) {
    offerToMendHiddenNumberFields(boxes, parent, config);
    // The faults are looked up afresh because the answers may have changed the configuration. With
    // two hidden faults, one mended and one refused, the refused one remains and the result is
    // false; the mended value is kept all the same.
    const auto faults = numberFieldFaults(config);
    if (faults.empty())
        return true;
    boxes.error(parent, applicationTitle(),
                numberFieldMessage(faults.front()) + QStringLiteral("\n\n") +
                    QString::fromLatin1(hints::kNumberField));
    return false;
}

} // namespace tarvel::ui
