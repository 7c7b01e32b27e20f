#pragma once
// A table of field differences with a tick per row, as the previews that
// take some of them show it: the field's caption (its name in the tooltip),
// then the two values, each cut short where its column is too narrow and
// whole in its tooltip.

#include "model/configuration_diff.h"

#include <QStringList>

#include <vector>

class QDialog;
class QTableWidget;
class QWidget;

namespace tarvel::ui {

// Fills `table` with `rows` under `headers` (the field, then the two values),
// each row ticked or not as `ticked` says.
void fillTickedDifferences(QTableWidget& table, const std::vector<FieldDifference>& rows,
                           const QStringList& headers, bool ticked);

// The rows of `rows` whose tick is set in `table`, in the table's order.
std::vector<FieldDifference> tickedDifferences(const QTableWidget& table,
                                               const std::vector<FieldDifference>& rows);

// A preview's layout: `intro` above `table`, and below them OK (saying
// `okText`, named `okName`) and Cancel, which accept and reject `dialog`.
void layOutPreview(QDialog& dialog, QWidget* intro, QTableWidget* table, const QString& okText,
                   const char* okName);

// Sizes a laid-out preview for its first showing: as wide as its columns'
// texts and as tall as its rows, as far as its screen allows; the columns
// share the table's width from then on (the caption first).
void fitPreview(QDialog& dialog, QTableWidget& table);

} // namespace tarvel::ui
