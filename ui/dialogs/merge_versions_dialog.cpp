/*
 * Shows two versions of a site side by side and reports which rows were ticked. The constructor
 * fills the table from rows_, then stores beside each value who changed it, and a delegate draws
 * that as a second line. rows_ stays as it was given, so taken() can match the ticks against it at
 * any time; saving the merge is left to the caller.
 */
#include "ui/dialogs/merge_versions_dialog.h"

#include "ui/dialogs/ticked_differences.h"

#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace tarvel::ui {
namespace {

// A value with who changed it in its version on a second line under it.
class ChangedByLine final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Adds the second line only to the text being drawn. The cell's own text stays the bare value,
    // and a cell without a changer keeps a single line.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString changer = index.data(MergeVersionsDialog::ChangedByRole).toString();
        if (!changer.isEmpty())
            option->text += QChar(QChar::LineSeparator) + changer;
    }
};

} // namespace

MergeVersionsDialog::MergeVersionsDialog(const QString& siteName, const Version& thisVersion,
                                         const Version& thatVersion,
                                         std::vector<FieldDifference> rows, Step step,
                                         QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), table_(new QTableWidget(this)) {
    // From here on only rows_ may be read, since the parameter rows has been moved from.
    setObjectName("mergeVersionsDialog");
    // A count of 0 (the default step) or 1 means there is no series, so title and intro leave the
    // numbering out.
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
                 nullptr, static_cast<int>(rows_.size())) +
                  " " + tr("Under each value: who changed it in that version, and when."),
        this);
    intro->setWordWrap(true);
    // Goes in front of the intro set above. Step 1 of 3 reads "Other version 1 of 3."; from step 2
    // on it adds that the site already holds the earlier merges. The numbers are filled in before
    // the old text is joined on, so that text is not searched for places.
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
    // Needs the cells made by fillTickedDifferences(). Row n of the table goes with entry n of
    // each version's changed list; with a list of two entries, row 2 and later get an empty text,
    // hence no second line and no tooltip from here.
    for (int row = 0; row < table_->rowCount(); ++row)
        for (const auto& [column, version] :
             {std::pair{ThisVersion, &thisVersion}, std::pair{ThatVersion, &thatVersion}}) {
            QTableWidgetItem* value = table_->item(row, column);
            const QString changer =
                row < version->changed.size() ? version->changed.at(row) : QString();
            value->setData(ChangedByRole, changer);
            if (!changer.isEmpty())
                value->setToolTip(value->text() + "\n" + changer);
        }
    // A view does not own its delegates, so the table is made its parent and deletes it. One
    // delegate serves both value columns.
    auto* changedBy = new ChangedByLine(table_);
    table_->setItemDelegateForColumn(ThisVersion, changedBy);
    table_->setItemDelegateForColumn(ThatVersion, changedBy);

    layOutPreview(*this, intro, table_, tr("&Merge"), "mergeVersionsOk");
    fitPreview(*this, *table_);
}

// Reads the ticks afresh on each call, so the answer follows later changes in the table.
std::vector<FieldDifference> MergeVersionsDialog::taken() const {
    return tickedDifferences(*table_, rows_);
}

} // namespace tarvel::ui
