/*
 * Wraps Qt's input dialog with a fixed list and turns the text chosen back into its place in that
 * list.
 */
#include "ui/dialogs/list_choice.h"

#include "ui/dialogs/screen_room.h"

#include <QInputDialog>
#include <QLabel>

#include <algorithm>

namespace tarvel::ui {

std::optional<int> chooseFromList(QWidget* parent, const QString& title, const QString& label,
                                  const QStringList& names, int preselected) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    // clamp() needs a lower bound no higher than the upper, which an empty list would break (0 and
    // -1). With three names, 7 selects place 2 and -1 selects place 0.
    if (!names.isEmpty())
        dialog.setTextValue(names.value(std::clamp(preselected, 0, int(names.size()) - 1)));
    // The dialog's layout keeps it as small as its widgets: the label holds the room.
    if (auto* text = dialog.findChild<QLabel*>())
        text->setMinimumWidth(titleTextWidth(dialog) + 160);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog yields text, not a place, so of two equal names the first one's place is
    // returned. Text that is not in the list, as with an empty list, counts as no choice.
    const int chosen = static_cast<int>(names.indexOf(dialog.textValue()));
    return chosen < 0 ? std::nullopt : std::optional<int>(chosen);
}

} // namespace tarvel::ui
