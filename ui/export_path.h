#pragma once
// Where an office report (the History's transfers, the Sites' list) goes: a
// .csv, or an .xlsx where this build writes workbooks.

#include <QString>

#include <optional>

class QWidget;

namespace tarvel::ui {

// The Save dialog of Export..., starting at `proposed`. Its first filter takes
// both kinds, so that the name's own extension decides: a dialog set to one
// kind would add its extension to a name typed with the other ("x.xlsx.csv").
std::optional<QString> askExportPathInDialog(QWidget* parent, const QString& proposed);

} // namespace tarvel::ui
