#include "ui/dialogs/screen_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace tarvel::ui {

QRect keptInside(const QRect& frame, const QRect& available) {
    if (available.isEmpty())
        return frame;
    const QSize size = frame.size().boundedTo(available.size());
    return {QPoint(std::clamp(frame.x(), available.left(), available.right() + 1 - size.width()),
                   std::clamp(frame.y(), available.top(), available.bottom() + 1 - size.height())),
            size};
}

void shareColumns(QTreeWidget& list) {
    QHeaderView* header = list.header();
    const int room = list.viewport()->width();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    for (int column = 1; column < list.columnCount(); ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    int wanted = header->sectionSizeHint(0);
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        wanted = std::max(
            wanted, list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(0)) + 12);
    header->resizeSection(0, std::min(wanted, room * 2 / 5));
}

int titleTextWidth(const QWidget& window, bool withProgramName) {
    // The title bar's font is the system's; the application's, a little
    // larger, stands in for it.
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    QString title = window.windowTitle();
    if (withProgramName && !QGuiApplication::applicationDisplayName().isEmpty())
        title += QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
    return QFontMetrics(font).horizontalAdvance(title);
}

void makeRoomForTitle(QWidget& window) {
    // The title bar's icon and three buttons take about 160.
    window.setMinimumWidth(std::max(window.minimumWidth(), titleTextWidth(window) + 160));
}

} // namespace tarvel::ui
