#pragma once
// Where the main window opens: on a screen it finds there, inside that
// screen's available area (the taskbar's room left out) at any scaling, at the
// place it had on that screen when it last closed. The command buttons stay
// in sight when the form is larger than the window.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QSettings;
class QScrollArea;
class QWidget;

namespace tarvel::ui {

struct ScreenArea {
    QString name;    // the screen's own name
    QRect geometry;  // the whole screen, in device-independent pixels
    QRect available; // without the taskbar's room
};

// The screens of the desktop, the primary first; tests give screens of their own.
using ScreenList = std::function<std::vector<ScreenArea>()>;
std::vector<ScreenArea> desktopScreens();

// The size of a window that shows a form in a scroll area, `whole` being its
// size (frame included) with the whole form in sight, in an area of `room`:
// where the form scrolls down, wider by the vertical scroll bar (`bar`) so
// that no horizontal one is needed, as far as the room allows; where it
// scrolls across, taller by the horizontal one likewise. Never larger than
// `room`.
QSize fittedWindowSize(const QSize& whole, int bar, const QSize& room);

// The frame rectangle of a window that wants `wanted` (frame included) on a
// screen: no larger than its available area, at `at` (else at `preferred`
// from the screen's corner), moved inside the available area.
QRect placeWindow(const QSize& wanted, const ScreenArea& screen, std::optional<QPoint> at,
                  const QPoint& preferred);

// The place the window had on each screen, and the screen it closed on, in
// the program's settings; none: nothing is remembered.
class WindowMemory {
public:
    explicit WindowMemory(QSettings* settings) : settings_(settings) {}

    // The screen to open on: the one it closed on when that is still there,
    // else the first; with the place it had there, if any.
    std::pair<ScreenArea, std::optional<QPoint>>
    recall(const std::vector<ScreenArea>& screens) const;
    void keep(const ScreenArea& screen, const QPoint& frameCorner);

private:
    QSettings* settings_;
};

// The screen of `screens` that holds most of `frame`; the first when none does.
ScreenArea screenHolding(const QRect& frame, const std::vector<ScreenArea>& screens);

// Keeps `panel` (children of the scroll area's widget) in the visible part of
// the form: they sit at their own place when it is in sight, else as near to
// it as the visible part allows, on a backdrop of the form's colour. The
// form's other children never move.
class CommandPanel final : public QObject {
public:
    CommandPanel(QScrollArea* scroll, std::vector<QWidget*> panel);
    // Moves the panel for the scroll area's current view.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* scroll_;
    std::vector<QWidget*> widgets_;
    std::vector<QPoint> homes_;
    QRect home_; // the panel's own rectangle in the form, with a margin
    QWidget* backdrop_;
};

} // namespace tarvel::ui
