/*
 * Builds a field's caption from the catalogue and the form's look, in the order group, page, inner
 * page, label, joined by commas. Empty parts are left out, so no stray comma appears.
 */
#include "ui/form/field_caption.h"

#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"

namespace tarvel::ui {

QString fieldCaption(FieldId id) {
    const FieldSpec& f = catalogue::spec(id);
    QStringList parts;
    // The form pads some captions with blanks to place them; a caption here has none.
    if (const GroupLook* group = look::group(f.group.c_str()))
        parts << lookText(group->caption).simplified();
    for (const std::string* part : {&f.page, &f.innerPage})
        if (const QString text = catalogueText(*part).simplified(); !text.isEmpty())
            parts << text;
    QString label = catalogueText(f.label).simplified();
    // A label in two parts is joined by a blank, which the trim below removes again if the first
    // part is empty.
    if (!f.label2.empty())
        label += QLatin1Char(' ') + catalogueText(f.label2).simplified();
    label = label.trimmed();
    if (!label.isEmpty())
        parts << label;
    // With no caption at all, the field's catalogue name keeps the result from being empty.
    if (parts.isEmpty())
        parts << QString::fromStdString(f.name);
    return parts.join(QStringLiteral(", "));
}

QString fieldCaptionList(const std::vector<FieldId>& fields) {
    QStringList lines;
    for (FieldId id : fields)
        lines << fieldCaption(id);
    return lines.join(QLatin1Char('\n'));
}

} // namespace tarvel::ui
