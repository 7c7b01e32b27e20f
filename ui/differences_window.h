#pragma once
// The list of Compare with...: one row per differing field with its caption,
// the form's value and the other side's, and who last changed it there when
// the other side is a library's site. Choosing a row shows the field. The
// columns share the list's width, the caption first; a text cut short there
// is whole in its tooltip.

#include "model/configuration_diff.h"

#include <QDialog>

#include <map>
#include <vector>

class QLabel;
class QTreeWidget;

namespace tarvel::ui {

class SharedColumns;

class DifferencesWindow final : public QDialog {
    Q_OBJECT

public:
    explicit DifferencesWindow(QWidget* parent = nullptr);

    // `changedBy` gives the column "Last changed by" its texts, by field; no
    // such column when it is empty.
    void showDifferences(const std::vector<FieldDifference>& differences, const QString& otherName,
                         const std::map<FieldId, QString>& changedBy = {});
    QTreeWidget* list() const { return list_; }
    // Whether the form on screen carries the marks the summary tells of; a
    // form not yet taken (a recovered one, offered) does not.
    void setMarksInForm(bool marked) { marksInForm_ = marked; }

signals:
    void fieldChosen(FieldId field);

private:
    QLabel* summary_;
    QTreeWidget* list_;
    SharedColumns* columns_;
    bool marksInForm_ = true;
};

} // namespace tarvel::ui
