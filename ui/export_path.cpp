/*
 * Asks for the file to export to and returns its path, or nothing when the dialog is cancelled; it
 * writes no file itself.
 */
#include "ui/export_path.h"

#include "office/office_reports.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace tarvel::ui {

std::optional<QString> askExportPathInDialog(QWidget* parent, const QString& proposed) {
    QStringList filters;
    // Without workbooks the CSV filter stands alone; with them the order is both kinds, CSV,
    // Excel.
    if (office::writesWorkbooks())
        filters << QCoreApplication::translate("tarvel::ui::ExportPath", "Table (*.csv *.xlsx)");
    filters << QCoreApplication::translate("tarvel::ui::ExportPath", "CSV table (*.csv)");
    if (office::writesWorkbooks())
        filters << QCoreApplication::translate("tarvel::ui::ExportPath", "Excel workbook (*.xlsx)");
    const QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("tarvel::ui::ExportPath", "Export"), proposed,
        filters.join(QStringLiteral(";;")));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace tarvel::ui
