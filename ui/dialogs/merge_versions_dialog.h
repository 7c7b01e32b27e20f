#pragma once
// Merge versions: a site and a copy a sync service left beside it, one row
// per field in which they differ (caption, this version's value and that
// version's, each with who changed it there on a line under it), each with a
// tick; none are ticked at first, and the ticked rows take that version's
// value. The column headers say who saved each version and when. It opens as
// wide as its texts as far as its screen allows; a value cut short there is
// whole in its tooltip.

#include "model/configuration_diff.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QTableWidget;

namespace tarvel::ui {

// Which of several other versions a preview shows, counted from 1; none (0
// of 0) when it is the only one.
struct MergeStep {
    int number = 0;
    int count = 0;
};

class MergeVersionsDialog final : public QDialog {
    Q_OBJECT

public:
    enum Column { Caption, ThisVersion, ThatVersion, ColumnCount };
    // A value's cell holds who changed it in its version under this role.
    static constexpr int ChangedByRole = Qt::UserRole + 1;

    // Who saved a version and when, and who changed each of `rows` in it
    // (one text per row), as shown.
    struct Version {
        QString saved;
        QStringList changed;
    };
    using Step = MergeStep;
    MergeVersionsDialog(const QString& siteName, const Version& thisVersion,
                        const Version& thatVersion, std::vector<FieldDifference> rows,
                        Step step = {}, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // The rows ticked now, in their order: their fields take that version's value.
    std::vector<FieldDifference> taken() const;

private:
    std::vector<FieldDifference> rows_;
    QTableWidget* table_;
};

} // namespace tarvel::ui
