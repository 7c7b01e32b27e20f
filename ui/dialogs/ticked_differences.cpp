#include "ui/dialogs/ticked_differences.h"

#include "model/field_catalogue.h"
#include "ui/form/field_caption.h"
#include "ui/form/text_bytes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
    table.horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table.rowCount(); ++row) {
        const FieldDifference& d = rows[static_cast<std::size_t>(row)];
        auto* caption = new QTableWidgetItem(fieldCaption(d.field));
        caption->setFlags(caption->flags() | Qt::ItemIsUserCheckable);
        caption->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        caption->setToolTip(QString::fromStdString(catalogue::spec(d.field).name));
        table.setItem(row, Caption, caption);
        table.setItem(row, First, new QTableWidgetItem(fromBytes(d.a)));
        table.setItem(row, Second, new QTableWidgetItem(fromBytes(d.b)));
    }
    table.resizeColumnsToContents();
}

std::vector<FieldDifference> tickedDifferences(const QTableWidget& table,
                                               const std::vector<FieldDifference>& rows) {
    std::vector<FieldDifference> ticked;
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
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(intro);
    layout->addWidget(table);
    layout->addWidget(buttons);
}

} // namespace tarvel::ui
