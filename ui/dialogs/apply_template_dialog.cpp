/*
 * Shows what a template would change, one ticked row per field, and hands back the rows still
 * ticked. An empty site name means the changes go to the open form, otherwise to the named site,
 * and title, intro and column heading follow that choice. The dialog changes neither itself: its
 * caller reads chosen().
 */
#include "ui/dialogs/apply_template_dialog.h"

#include "ui/dialogs/ticked_differences.h"

#include <QLabel>
#include <QTableWidget>

namespace tarvel::ui {

ApplyTemplateDialog::ApplyTemplateDialog(const QString& templateName,
                                         std::vector<FieldDifference> rows, QWidget* parent,
                                         const QString& siteName)
    : QDialog(parent), rows_(std::move(rows)), table_(new QTableWidget(this)) {
    setObjectName("applyTemplateDialog");
    resize(760, 420);
    if (siteName.isEmpty())
        setWindowTitle(tr("Apply template %1").arg(templateName));
    else
        setWindowTitle(tr("Apply template %1 to %2").arg(templateName, siteName));
    // Counts rows_, since the parameter was moved from in the initialiser list.
    auto* intro = new QLabel(introText(templateName, siteName, rows_.size()), this);
    intro->setWordWrap(true);

    fillTable(siteName);

    layOutPreview(*this, intro, table_, tr("&Apply"), "applyTemplateApply");
    fitPreview(*this, *table_);
}

QString ApplyTemplateDialog::introText(const QString& templateName, const QString& siteName,
                                       std::size_t rows) {
    // The + binds tighter than the ?:, so the sentence on unticking is added only when there are
    // rows to untick.
    if (siteName.isEmpty())
        return rows == 0 ? tr("The form already holds every value the template %1 sets.")
                               .arg(templateName)
                         : (rows == 1 ? tr("The template %1 changes this field.").arg(templateName)
                                      : tr("The template %1 changes these %2 fields.")
                                            .arg(templateName)
                                            .arg(rows)) +
                               tr(" Untick a row to keep the form's value; applying is one step "
                                  "that Undo "
                                  "takes back.");
    // Apply still has a use with no rows here, unlike in the form.
    if (rows == 0)
        return tr("The site %1 already holds every value the template %2 sets; Apply "
                  "records the template in it.")
            .arg(siteName, templateName);
    // Both names go in by one arg call, so a %2 inside a template's name is not taken for a place
    // to fill. That call takes only strings, hence QString::number.
    return (rows == 1 ? tr("The template %1 changes this field of the site %2.")
                            .arg(templateName, siteName)
                      : tr("The template %1 changes these %2 fields of the site %3.")
                            .arg(templateName, QString::number(rows), siteName)) +
           tr(" Untick a row to keep the site's value; Apply saves the site, Cancel "
              "leaves it as it is.");
}

void ApplyTemplateDialog::fillTable(const QString& siteName) {
    table_->setObjectName("applyTemplateRows");
    table_->setAccessibleName(tr("Fields the template changes"));
    // Every row ticked: the template is applied whole unless a row is unticked.
    fillTickedDifferences(*table_, rows_,
                          {tr("Field"), siteName.isEmpty() ? tr("In the form") : tr("In the site"),
                           tr("In the template")},
                          true);
}

// Matches ticks to differences through the same rows_ that filled the table, so its order must
// stay unchanged while the dialog lives.
std::vector<FieldDifference> ApplyTemplateDialog::chosen() const {
    return tickedDifferences(*table_, rows_);
}

} // namespace tarvel::ui
