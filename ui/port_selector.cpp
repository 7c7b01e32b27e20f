/*
 * Fills a drop-down with port names, replacing the whole list on each call. The popup is measured
 * from the names, since the closed box does not size itself by them.
 */
#include "ui/port_selector.h"

#include <QAbstractItemView>

#include <algorithm>

namespace tarvel::ui {

PortSelector::PortSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void PortSelector::setPorts(const std::vector<PortEntry>& ports) {
    // This drops the choice, and Qt makes the first item added the current one.
    clear();
    for (const PortEntry& port : ports) {
        addItem(QString::fromStdString(port.name));
        const std::string tip = portToolTip(port);
        if (!tip.empty())
            setItemData(count() - 1, QString::fromStdString(tip), Qt::ToolTipRole);
    }
    // The list opens wide enough for the longest name.
    int widest = 0;
    for (const PortEntry& port : ports)
        widest =
            std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(port.name)));
    view()->setMinimumWidth(widest + 24);
}

} // namespace tarvel::ui
