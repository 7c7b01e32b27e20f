/*
 * Composes a field's title from the catalogue, leaving out the parts it lacks, in a form such as
 * "Label" in "Group", page "Page", "Inner page".
 */
#include "ui/field_title.h"

#include "ui/form_look.h"
#include "ui/latin1.h"

namespace tarvel::ui {
namespace {

QString quoted(const QString& text) {
    return QLatin1Char('"') + text.trimmed() + QLatin1Char('"');
}

} // namespace

QString fieldTitle(FieldId field) {
    const FieldSpec& spec = catalogue::spec(field);
    QString label = QString::fromUtf8(spec.label);
    if (!spec.label2.empty())
        label += QLatin1Char(' ') + QString::fromUtf8(spec.label2);
    QString title = quoted(label);
    // A group the look does not know gives a null pointer, and the title goes on without it.
    if (const GroupLook* group = look::group(spec.group.c_str()))
        title += QStringLiteral(" in ") + quoted(QString::fromUtf8(group->caption));
    if (!spec.page.empty())
        title += QStringLiteral(", page ") + quoted(QString::fromUtf8(spec.page));
    if (!spec.innerPage.empty())
        title += QStringLiteral(", ") + quoted(QString::fromUtf8(spec.innerPage));
    // Such a field also gets its catalogue name, which tells it apart without a place on the form.
    if (spec.hidden)
        title += QStringLiteral(" (hidden field ") + QString::fromStdString(spec.name) +
                 QLatin1Char(')');
    return title;
}

} // namespace tarvel::ui
