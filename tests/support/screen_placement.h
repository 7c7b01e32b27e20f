#pragma once
// Where a window of its own opened over the main window: its frame, said for
// a failed check, and whether it is whole on its screen with its middle as
// near to the main window's as the screen lets it be.

#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace tarvel::testing {

// "name: x,y WxH on WxH".
inline QString placementText(const QString& name, const QRect& at, const QRect& room) {
    return QString("%1: %2,%3 %4x%5 on %6x%7")
        .arg(name)
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height())
        .arg(room.width())
        .arg(room.height());
}

// A window manager may shift a frame a little; these are the limits allowed.
inline bool wholeOver(const QRect& at, const QRect& over, const QRect& room) {
    if (!room.contains(at))
        return false;
    const int across =
        std::clamp(over.center().x(), room.left() + at.width() / 2, room.right() - at.width() / 2);
    const int down = std::clamp(over.center().y(), room.top() + at.height() / 2,
                                room.bottom() - at.height() / 2);
    return std::abs(at.center().x() - across) <= 20 && std::abs(at.center().y() - down) <= 40;
}

} // namespace tarvel::testing
