#pragma once
// A question that picks one name of a list (a template to apply, a site to
// compare with), in a box wide enough for its whole title.

#include <QStringList>

#include <optional>

class QWidget;

namespace tarvel::ui {

// The place in `names` of the one chosen, starting at `preselected`; nothing
// when the installer cancels.
std::optional<int> chooseFromList(QWidget* parent, const QString& title, const QString& label,
                                  const QStringList& names, int preselected = 0);

} // namespace tarvel::ui
