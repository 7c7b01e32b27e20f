/*
 * Fits windows to the free area of a screen and divides a list's width among its columns. The
 * window helpers pick the screen through screenOf() and give back the size or position unchanged
 * when there is none. sharedWidths() is plain arithmetic; SharedColumns feeds it the widths taken
 * by measure() and applies the result through share(), which runs again on each resize or show of
 * the viewport. measure() has to run once before any column gets a width, since an empty wanted_
 * yields no widths.
 */
#include "ui/dialogs/screen_room.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <numeric>

namespace tarvel::ui {
namespace {

// The frame is not known before the first showing; a title bar's height
// and a border are kept free for it.
constexpr int kFrameHeight = 40;
constexpr int kFrameWidth = 16;

// The parent's screen goes first, because a window not yet shown may still be assigned to another
// screen than the one it will open over.
QScreen* screenOf(const QWidget& window) {
    const QWidget* parent = window.parentWidget();
    return parent ? parent->screen() : window.screen();
}

} // namespace

// The size is bounded before the position is clamped, so the upper limit cannot fall below the
// lower one, which std::clamp requires. QRect::right() is left + width - 1, hence the + 1: with
// 1920 available from 0, a frame 400 wide at x 1800 moves to 1520.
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
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // resize() does not go below the window's minimum size, so the size is read back afterwards
    // and may still exceed the room.
    window.resize(std::min(window.width(), room.width() - kFrameWidth),
                  std::min(window.height(), room.height() - kFrameHeight));
    // What the layout allows.
    const QSize made = window.size();
    QPoint at = parent
                    ? parent->frameGeometry().center() - QPoint(made.width() / 2, made.height() / 2)
                    : window.pos();
    // Without std::max a window wider than the room would put the upper limit left of the lower
    // one and break std::clamp; with it both limits meet at the left edge. For a room 1920 wide
    // from 0 and a window of 600, rightmost is 1919 - 600 - 16 + 1 = 1304.
    const int rightmost = std::max(room.left(), room.right() - made.width() - kFrameWidth + 1);
    const int lowest = std::max(room.top(), room.bottom() - made.height() - kFrameHeight + 1);
    at.setX(std::clamp(at.x(), room.left(), rightmost));
    at.setY(std::clamp(at.y(), room.top(), lowest));
    window.move(at);
}

// The caption's width is worked out once, from the viewport as it is at this call and the
// top-level rows present then; the stretched columns keep following later resizes by themselves.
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

// For a room of 500 and wants of 300, 50 and 400 the caption gets max(200, 500 - 450) = 200. Of
// the 300 left, the 50 fits its share of 150 and is granted whole, and the last column takes the
// remaining 250.
std::vector<int> sharedWidths(int room, const std::vector<int>& wanted) {
    std::vector<int> widths(wanted.size(), 0);
    if (wanted.empty())
        return widths;
    room = std::max(room, 0);
    const int others = std::accumulate(wanted.begin() + 1, wanted.end(), 0);
    widths[0] = std::min(wanted[0], std::max(room * 2 / 5, room - others));
    // A lone column takes the whole room; going on would divide by a column count of zero below.
    if (wanted.size() == 1)
        return {room};
    int left = room - widths[0];
    // The narrowest first: each takes what it wants up to an even share of
    // what the ones before it left.
    std::vector<std::size_t> order(wanted.size() - 1);
    std::iota(order.begin(), order.end(), std::size_t{1});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    // The divisor counts the columns still waiting, this one included, so what a narrow column
    // does not use raises the share of the wider ones after it.
    for (std::size_t n = 0; n < order.size(); ++n) {
        const int share = left / static_cast<int>(order.size() - n);
        widths[order[n]] = std::min(wanted[order[n]], share);
        left -= widths[order[n]];
    }
    // Something is left here when the wants are met. With 500 for wants of 300, 50 and 100, the
    // spare 50 makes them 300, 75 and 125; the remainder of the division goes to the last column
    // so the sum stays exact.
    const int columns = static_cast<int>(wanted.size()) - 1;
    for (std::size_t column = 1; column < wanted.size(); ++column)
        widths[column] += left / columns;
    widths.back() += left % columns;
    return widths;
}

// The view becomes the parent and so deletes this object. The view needs its model before the
// first measure(), resize or show, as elideHeaders() reads the headers from it.
SharedColumns::SharedColumns(QAbstractItemView& view, QHeaderView& header)
    : QObject(&view), view_(view), header_(header), viewport_(view.viewport()) {
    header_.setStretchLastSection(false);
    view_.setTextElideMode(Qt::ElideRight);
    header_.setTextElideMode(Qt::ElideRight);
    viewport_->installEventFilter(this);
}

// Qt sizes each section to its contents just so the widths can be read; share() then replaces them
// with the ones that fit.
void SharedColumns::measure() {
    header_.resizeSections(QHeaderView::ResizeToContents);
    constexpr int kGap = 4; // between a text and the next column's
    wanted_.clear();
    for (int column = 0; column < header_.count(); ++column)
        wanted_.push_back(header_.sectionSize(column) + kGap);
    share();
}

int SharedColumns::wantedWidth() const {
    // The view's frame and a vertical scroll bar, should the rows need one.
    const int frame = view_.frameWidth() * 2 +
                      view_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view_);
    return std::accumulate(wanted_.begin(), wanted_.end(), frame);
}

// Handing on to the base class returns false, so the viewport still handles the event itself.
bool SharedColumns::eventFilter(QObject* watched, QEvent* event) {
    // Shown too: a resize before the first showing comes while it is hidden.
    if (watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        share();
    return QObject::eventFilter(watched, event);
}

void SharedColumns::share() {
    const std::vector<int> widths = sharedWidths(view_.viewport()->width(), wanted_);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        // Interactive mode makes the section keep the width set here; a stretched or content-sized
        // one would be resized by the header again.
        header_.setSectionResizeMode(static_cast<int>(column), QHeaderView::Interactive);
        header_.resizeSection(static_cast<int>(column), widths[column]);
    }
    elideHeaders();
}

// Cutting starts from the tooltip's whole text each time, not from the shown one, so a header
// regains its letters when its column widens. Headers without a tooltip are left alone.
void SharedColumns::elideHeaders() {
    QAbstractItemModel* model = view_.model();
    const int margins =
        2 * header_.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header_);
    for (int column = 0; column < header_.count(); ++column) {
        const QString whole = model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        if (whole.isEmpty())
            continue;
        // Before the view is shown its width means nothing: the texts stay whole.
        QStringList lines = whole.split(QLatin1Char('\n'));
        for (QString& line : lines)
            if (view_.isVisible())
                line = header_.fontMetrics().elidedText(line, Qt::ElideRight,
                                                        header_.sectionSize(column) - margins);
        const QString shown = lines.join(QLatin1Char('\n'));
        // Writing just the changed texts spares the model needless change signals during a resize.
        if (model->headerData(column, Qt::Horizontal).toString() != shown)
            model->setHeaderData(column, Qt::Horizontal, shown);
    }
}

QSize sizeWithinScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = screenOf(window);
    if (!screen)
        return wanted;
    const QRect room = screen->availableGeometry();
    return wanted.boundedTo(QSize(room.width() - kFrameWidth, room.height() - kFrameHeight));
}

int titleTextWidth(const QWidget& window, bool withProgramName) {
    // The title bar's font is the system's; the application's, a little
    // larger, stands in for it.
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    QString title = window.windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    // Qt adds the display name on some platforms unless the title ends with it already, so it is
    // not counted twice.
    if (withProgramName && !name.isEmpty() && !title.endsWith(name))
        title += QStringLiteral(" - ") + name;
    return QFontMetrics(font).horizontalAdvance(title);
}

void makeRoomForTitle(QWidget& window) {
    // The title bar's icon and three buttons take about 160.
    window.setMinimumWidth(std::max(window.minimumWidth(), titleTextWidth(window) + 160));
}

} // namespace tarvel::ui
