#pragma once
// Merge versions: a site and the copy a sync service left beside it, one row
// per field in which they differ (caption, this version's value, that
// version's), each with a tick; none are ticked at first, and the ticked rows
// take that version's value. The column headers say who saved each and when.

#include "model/configuration_diff.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace tarvel::ui {

class MergeVersionsDialog final : public QDialog {
    Q_OBJECT

public:
    enum Column { Caption, ThisVersion, ThatVersion, ColumnCount };

    // `thisSaved`, `thatSaved`: who saved each version and when, as shown.
    MergeVersionsDialog(const QString& siteName, const QString& thisSaved, const QString& thatSaved,
                        std::vector<FieldDifference> rows, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // The rows ticked now, in their order: their fields take that version's value.
    std::vector<FieldDifference> taken() const;

private:
    std::vector<FieldDifference> rows_;
    QTableWidget* table_;
};

} // namespace tarvel::ui
