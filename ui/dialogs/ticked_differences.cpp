/*
 * Fills a table with one row per field difference, reads back the rows whose tick is set, and lays
 * out and sizes the dialog around it. The table keeps no link to the differences: row n stands for
 * element n of the vector. So the reading needs the same vector, in the same order, as the
 * filling, and the rows must not be sorted in between. The sizing measures the filled rows and the
 * finished layout, so it comes last.
 */
#include "ui/dialogs/ticked_differences.h"

#include "model/field_catalogue.h"
#include "ui/dialogs/screen_room.h"
#include "ui/form/compare_marks.h"
#include "ui/form/field_caption.h"
#include "ui/form/text_bytes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tarvel::ui {
namespace {

enum Column { Caption, First, Second, ColumnCount };

} // namespace

void fillTickedDifferences(QTableWidget& table, const std::vector<FieldDifference>& rows,
                           const QStringList& headers, bool ticked) {
    table.setColumnCount(ColumnCount);
    table.setHorizontalHeaderLabels(headers);
    table.setRowCount(static_cast<int>(rows.size()));
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.verticalHeader()->hide();
    // A long value is cut short on its line (whole in its tooltip), not wrapped.
    table.setWordWrap(false);
    for (int column = 0; column < table.columnCount(); ++column)
        table.horizontalHeaderItem(column)->setToolTip(headers.value(column));
    for (int row = 0; row < table.rowCount(); ++row) {
        const FieldDifference& d = rows[static_cast<std::size_t>(row)];
        auto* caption = new QTableWidgetItem(fieldCaption(d.field));
        caption->setFlags(caption->flags() | Qt::ItemIsUserCheckable);
        // Setting a check state, even Unchecked, is what makes the box appear.
        caption->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        caption->setToolTip(QString::fromStdString(catalogue::spec(d.field).name));
        table.setItem(row, Caption, caption);
        // A value too long for its column is cut short; its tooltip holds it whole.
        for (const auto& [column, value] : {std::pair{First, &d.a}, std::pair{Second, &d.b}}) {
            auto* item = new QTableWidgetItem(shownValue(d.field, *value));
            item->setToolTip(item->text());
            table.setItem(row, column, item);
        }
    }
}

std::vector<FieldDifference> tickedDifferences(const QTableWidget& table,
                                               const std::vector<FieldDifference>& rows) {
    std::vector<FieldDifference> ticked;
    // Every row needs its caption item, as the filling sets it: item() gives null for a cell never
    // set.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, Caption)->checkState() == Qt::Checked)
            ticked.push_back(rows[static_cast<std::size_t>(row)]);
    return ticked;
}

void layOutPreview(QDialog& dialog, QWidget* intro, QTableWidget* table, const QString& okText,
                   const char* okName) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(okName);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Made with the dialog as its parent, the layout is installed at once, and the widgets added
    // to it become the dialog's children.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(intro);
    layout->addWidget(table);
    layout->addWidget(buttons);
}

void fitPreview(QDialog& dialog, QTableWidget& table) {
    // Row heights are settled first, because the vertical header's length used below is their sum,
    // even while that header is hidden.
    table.resizeRowsToContents();
    auto* columns = new SharedColumns(table, *table.horizontalHeader());
    columns->measure();
    // The dialog's margins, and its intro and buttons above and below the table.
    const QMargins margins = dialog.layout()->contentsMargins();
    // With a hint of 400 for the dialog and 192 for the table, 208 is left for what surrounds the
    // table.
    const int around = dialog.sizeHint().height() - table.sizeHint().height();
    const int rows = table.horizontalHeader()->sizeHint().height() +
                     table.verticalHeader()->length() + table.frameWidth() * 2;
    constexpr int kLeast = 420; // room for a few more rows than the few a merge has
    // The width does not shrink below the present one. Rows of 150 and 208 around them make 358,
    // so 420 is asked for instead.
    dialog.resize(sizeWithinScreen(
        dialog,
        QSize(std::max(dialog.width(), columns->wantedWidth() + margins.left() + margins.right()),
              std::max(kLeast, rows + around))));
}

} // namespace tarvel::ui
