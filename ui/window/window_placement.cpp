#include "ui/window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tarvel::ui {
namespace {

// A screen's settings key: its name and size, letters and digits only, so
// that another monitor on the same connector counts as another screen.
QString screenKey(const ScreenArea& screen) {
    // A screen named "DP-1" of 1920 by 1080 gives "window/DP1_1920x1080".
    QString key;
    for (const QChar c : screen.name)
        if (c.isLetterOrNumber())
            key += c;
    return QStringLiteral("window/%1_%2x%3")
        .arg(key.isEmpty() ? QStringLiteral("screen") : key)
        .arg(screen.geometry.width())
        .arg(screen.geometry.height());
}

int clamped(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

constexpr int kPanelMargin = 3;

} // namespace

namespace {

// At a scaling such as 175 % the area in device-independent pixels is rounded
// up (1366 pixels: 780.57, given as 781), and a window of that width is 1367
// pixels wide: one pixel less keeps it inside.
QRect usableArea(const QScreen& screen) {
    QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    if (ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    return area;
}

} // namespace

std::vector<ScreenArea> desktopScreens() {
    std::vector<ScreenArea> screens;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        screens.push_back({primary->name(), primary->geometry(), usableArea(*primary)});
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            screens.push_back({screen->name(), screen->geometry(), usableArea(*screen)});
    return screens;
}

QSize fittedWindowSize(const QSize& whole, int bar, const QSize& room) {
    bool down = whole.height() > room.height();
    bool across = whole.width() + (down ? bar : 0) > room.width();
    // A horizontal bar takes height, which may make the form scroll down too.
    if (across && !down)
        down = whole.height() + bar > room.height();
    if (down && !across)
        across = whole.width() + bar > room.width();
    return {std::min(room.width(), whole.width() + (down ? bar : 0)),
            std::min(room.height(), whole.height() + (across ? bar : 0))};
}

// The preferred offset counts from the whole screen's corner, so clamping may still push it out of
// the taskbar's room. QRect::right() is left plus width minus 1, hence the + 1: in an area 1920
// wide from 0, a window 800 wide asked for at 1500 lands at 1120.
QRect placeWindow(const QSize& wanted, const ScreenArea& screen, std::optional<QPoint> at,
                  const QPoint& preferred) {
    const QRect& area = screen.available;
    const QSize size = wanted.boundedTo(area.size());
    const QPoint corner = at.value_or(screen.geometry.topLeft() + preferred);
    return {QPoint(clamped(corner.x(), area.left(), area.right() + 1 - size.width()),
                   clamped(corner.y(), area.top(), area.bottom() + 1 - size.height())),
            size};
}

std::pair<ScreenArea, std::optional<QPoint>>
WindowMemory::recall(const std::vector<ScreenArea>& screens) const {
    if (screens.empty())
        return {ScreenArea{}, std::nullopt};
    if (!settings_)
        return {screens.front(), std::nullopt};
    const QString last = settings_->value(QStringLiteral("window/screen")).toString();
    ScreenArea chosen = screens.front();
    for (const ScreenArea& screen : screens)
        if (screenKey(screen) == last)
            chosen = screen;
    // The corner is returned as stored, unchecked against the screen; placeWindow does the
    // clamping.
    const QVariant at = settings_->value(screenKey(chosen));
    if (!at.canConvert<QPoint>() || at.isNull())
        return {chosen, std::nullopt};
    return {chosen, at.toPoint()};
}

void WindowMemory::keep(const ScreenArea& screen, const QPoint& frameCorner) {
    if (!settings_)
        return;
    settings_->setValue(screenKey(screen), frameCorner);
    settings_->setValue(QStringLiteral("window/screen"), screenKey(screen));
}

ScreenArea screenHolding(const QRect& frame, const std::vector<ScreenArea>& screens) {
    ScreenArea best = screens.empty() ? ScreenArea{} : screens.front();
    qint64 most = 0;
    for (const ScreenArea& screen : screens) {
        const QRect common = screen.geometry.intersected(frame);
        // Screens that don't meet the frame give an empty rectangle and size 0, so the strict
        // comparison below keeps the first screen, also on ties.
        const qint64 size = qint64(common.width()) * common.height();
        if (size > most) {
            most = size;
            best = screen;
        }
    }
    return best;
}

// The scroll area must already have its form, and the widgets their final places in it, since both
// are read here once.
CommandPanel::CommandPanel(QScrollArea* scroll, std::vector<QWidget*> panel)
    : scroll_(scroll), widgets_(std::move(panel)), backdrop_(new QWidget(scroll->widget())) {
    for (QWidget* w : widgets_) {
        homes_.push_back(w->pos());
        home_ |= w->geometry();
    }
    home_.adjust(-kPanelMargin, -kPanelMargin, kPanelMargin, kPanelMargin);
    backdrop_->setObjectName("commandBackdrop");
    backdrop_->setAutoFillBackground(true);
    backdrop_->setGeometry(home_);
    backdrop_->hide();
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CommandPanel::follow);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &CommandPanel::follow);
    // The view changes size when the window does and when scroll bars come or go.
    scroll_->viewport()->installEventFilter(this);
}

bool CommandPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        follow();
    return QObject::eventFilter(watched, event);
}

void CommandPanel::follow() {
    QWidget* form = scroll_->widget();
    QPoint shift;
    // Until it is shown the scroll area has not laid out its view.
    if (scroll_->isVisible()) {
        // The part of the form in sight, in the form's own coordinates.
        const QRect seen =
            QRect(-form->pos(), scroll_->viewport()->size()).intersected(form->rect());
        // Per axis, a panel past the far edge moves back, but never so far that its near edge
        // leaves the view. With 0 to 399 in sight and a panel at 300 to 499 the shift is -100;
        // with only 0 to 99 in sight and a panel at 20 to 219 it is -20, so the left part shows.
        shift =
            QPoint(std::max(std::min(0, seen.right() - home_.right()), seen.left() - home_.left()),
                   std::max(std::min(0, seen.bottom() - home_.bottom()), seen.top() - home_.top()));
    }
    // Starting from the recorded homes keeps repeated calls from adding up.
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        widgets_[i]->move(homes_[i] + shift);
    backdrop_->setGeometry(home_.translated(shift));
    backdrop_->setVisible(!shift.isNull());
    if (!shift.isNull()) {
        // The backdrop goes above the form's other children first, then the panel above the
        // backdrop; the reverse order would hide the buttons.
        backdrop_->raise();
        for (QWidget* w : widgets_)
            w->raise();
    }
}

} // namespace tarvel::ui
