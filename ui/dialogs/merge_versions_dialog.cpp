#include "ui/dialogs/merge_versions_dialog.h"

#include "ui/form/field_caption.h"
#include "ui/form/text_bytes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvel::ui {

MergeVersionsDialog::MergeVersionsDialog(const QString& siteName, const QString& thisSaved,
                                         const QString& thatSaved,
                                         std::vector<FieldDifference> rows, QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), table_(new QTableWidget(this)) {
    setObjectName("mergeVersionsDialog");
    setWindowTitle(tr("Merge versions of %1").arg(siteName));
    resize(720, 420);

    auto* intro = new QLabel(
        rows_.empty()
            ? tr("Both versions hold the same values; Merge puts the other version away.")
            : tr("The two versions differ in %n field(s). Tick a row to take that version's "
                 "value; the others keep this version's. Merge saves the site and puts the "
                 "other version into deleted/.",
                 nullptr, static_cast<int>(rows_.size())),
        this);
    intro->setWordWrap(true);

    table_->setObjectName("mergeVersionsRows");
    table_->setAccessibleName(tr("Fields in which the versions differ"));
    table_->setColumnCount(ColumnCount);
    table_->setHorizontalHeaderLabels({tr("Field"), tr("This version\n%1").arg(thisSaved),
                                       tr("That version\n%1").arg(thatSaved)});
    table_->setRowCount(static_cast<int>(rows_.size()));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const FieldDifference& d = rows_[static_cast<std::size_t>(row)];
        auto* caption = new QTableWidgetItem(fieldCaption(d.field));
        caption->setFlags(caption->flags() | Qt::ItemIsUserCheckable);
        caption->setCheckState(Qt::Unchecked);
        caption->setToolTip(QString::fromStdString(catalogue::spec(d.field).name));
        table_->setItem(row, Caption, caption);
        table_->setItem(row, ThisVersion, new QTableWidgetItem(fromBytes(d.a)));
        table_->setItem(row, ThatVersion, new QTableWidgetItem(fromBytes(d.b)));
    }
    table_->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Merge"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("mergeVersionsOk");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table_);
    layout->addWidget(buttons);
}

std::vector<FieldDifference> MergeVersionsDialog::taken() const {
    std::vector<FieldDifference> ticked;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, Caption)->checkState() == Qt::Checked)
            ticked.push_back(rows_[static_cast<std::size_t>(row)]);
    return ticked;
}

} // namespace tarvel::ui
