#pragma once
// Edit > Apply template...: what the template would change in the form, one
// row per field (caption, the form's value, the template's), each with a tick;
// all are ticked at first, and only the ticked rows are applied. The same
// preview over a site's file, for the Sites window's update of a site.

#include "model/configuration_diff.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace tarvel::ui {

class ApplyTemplateDialog final : public QDialog {
    Q_OBJECT

public:
    enum Column { Caption, SiteValue, TemplateValue, ColumnCount };

    // With `siteName`, the rows are the changes to that site's file.
    ApplyTemplateDialog(const QString& templateName, std::vector<FieldDifference> rows,
                        QWidget* parent = nullptr, const QString& siteName = {});

    QTableWidget* table() const { return table_; }
    // The rows ticked now, in their order.
    std::vector<FieldDifference> chosen() const;

private:
    // What the dialog says above its rows.
    static QString introText(const QString& templateName, const QString& siteName,
                             std::size_t rows);
    void fillTable(const QString& siteName);

    std::vector<FieldDifference> rows_;
    QTableWidget* table_;
};

} // namespace tarvel::ui
