#include "ui/dialogs/merge_versions_dialog.h"

#include "ui/dialogs/ticked_differences.h"

#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

namespace tarvel::ui {

MergeVersionsDialog::MergeVersionsDialog(const QString& siteName, const Version& thisVersion,
                                         const Version& thatVersion,
                                         std::vector<FieldDifference> rows, Step step,
                                         QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), table_(new QTableWidget(this)) {
    setObjectName("mergeVersionsDialog");
    const bool several = step.count > 1;
    setWindowTitle(several ? tr("Merge versions of %1 (version %2 of %3)")
                                 .arg(siteName)
                                 .arg(step.number)
                                 .arg(step.count)
                           : tr("Merge versions of %1").arg(siteName));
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
    if (several)
        intro->setText((step.number == 1
                            ? tr("Other version %1 of %2.")
                            : tr("Other version %1 of %2; the site holds the merges before it."))
                           .arg(step.number)
                           .arg(step.count) +
                       "\n" + intro->text());

    table_->setObjectName("mergeVersionsRows");
    table_->setAccessibleName(tr("Fields in which the versions differ"));
    // No row ticked: a row is taken from the other version only when chosen.
    fillTickedDifferences(*table_, rows_,
                          {tr("Field"), tr("This version\n%1").arg(thisVersion.saved),
                           tr("That version\n%1").arg(thatVersion.saved)},
                          false);
    // Who changed each field in each version, beside its value.
    table_->insertColumn(ThisChanged);
    table_->insertColumn(ThatChanged);
    table_->setHorizontalHeaderItem(ThisChanged, new QTableWidgetItem(tr("Changed by")));
    table_->setHorizontalHeaderItem(ThatChanged, new QTableWidgetItem(tr("Changed by")));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto text = [row](const Version& version) {
            return row < version.changed.size() ? version.changed.at(row) : QString();
        };
        table_->setItem(row, ThisChanged, new QTableWidgetItem(text(thisVersion)));
        table_->setItem(row, ThatChanged, new QTableWidgetItem(text(thatVersion)));
    }
    table_->resizeColumnsToContents();

    layOutPreview(*this, intro, table_, tr("&Merge"), "mergeVersionsOk");
    // As wide as its columns, as far as the screen allows.
    int columns = 0;
    for (int column = 0; column < table_->columnCount(); ++column)
        columns += table_->columnWidth(column);
    constexpr int kFrames = 64; // the dialog's and the table's margins, frame and scroll bar
    const int room = screen() ? screen()->availableGeometry().width() : columns + kFrames;
    resize(std::max(width(), std::min(columns + kFrames, room)), height());
}

std::vector<FieldDifference> MergeVersionsDialog::taken() const {
    return tickedDifferences(*table_, rows_);
}

} // namespace tarvel::ui
