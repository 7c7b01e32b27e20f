#pragma once
// What the read-back after a send found: that every field matches, or one row
// per field whose value in the dialer differs from the form's, with its
// caption, the form's value and the dialer's.

#include "model/configuration_diff.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;

namespace tarvel::ui {

class VerifyReport final : public QDialog {
    Q_OBJECT

public:
    explicit VerifyReport(QWidget* parent = nullptr);

    // a: the form's value, b: the dialer's.
    void showDifferences(const std::vector<FieldDifference>& differences);

    QLabel* summary() const { return summary_; }
    QTreeWidget* list() const { return list_; }

protected:
    // The columns share the list's width: none runs past its edge.
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* summary_;
    QTreeWidget* list_;
};

} // namespace tarvel::ui
