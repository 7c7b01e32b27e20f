#include "ui/dialogs/screen_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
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

void placeWholeOnScreen(QWidget& window) {
    QWidget* parent = window.parentWidget();
    QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The frame is not known before the first showing; a title bar's height
    // and a border are kept free for it.
    constexpr int kFrameHeight = 40;
    constexpr int kFrameWidth = 16;
    window.resize(std::min(window.width(), room.width() - kFrameWidth),
                  std::min(window.height(), room.height() - kFrameHeight));
    // What the layout allows.
    const QSize made = window.size();
    QPoint at = parent
                    ? parent->frameGeometry().center() - QPoint(made.width() / 2, made.height() / 2)
                    : window.pos();
    const int rightmost = std::max(room.left(), room.right() - made.width() - kFrameWidth + 1);
    const int lowest = std::max(room.top(), room.bottom() - made.height() - kFrameHeight + 1);
    at.setX(std::clamp(at.x(), room.left(), rightmost));
    at.setY(std::clamp(at.y(), room.top(), lowest));
    window.move(at);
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
    const QString name = QGuiApplication::applicationDisplayName();
    if (withProgramName && !name.isEmpty() && !title.endsWith(name))
        title += QStringLiteral(" - ") + name;
    return QFontMetrics(font).horizontalAdvance(title);
}

void makeRoomForTitle(QWidget& window) {
    // The title bar's icon and three buttons take about 160.
    window.setMinimumWidth(std::max(window.minimumWidth(), titleTextWidth(window) + 160));
}

} // namespace tarvel::ui
