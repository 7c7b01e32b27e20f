#pragma once
// Lists and report windows that keep within the screen: a window no larger
// than the screen's available area and inside it, a list whose columns share
// the list's width instead of running past its edge, and a title that shows
// whole in the title bar.

#include <QObject>
#include <QRect>

#include <vector>

class QAbstractItemView;
class QHeaderView;
class QString;
class QTreeWidget;
class QWidget;

namespace tarvel::ui {

// `frame` made no larger than `available` and moved inside it.
QRect keptInside(const QRect& frame, const QRect& available);

// For a window's first showing: no larger than its screen's available area
// and wholly inside it, over the middle of its parent when it has one, with
// room kept for a frame the system has not drawn yet. A window its layout
// keeps wider than the screen starts at the screen's left edge.
void placeWholeOnScreen(QWidget& window);

// The first column (the field's caption) as wide as its texts, up to two
// fifths of the list; the others share what is left.
void shareColumns(QTreeWidget& list);

// Widths for columns that want `wanted` within `room`, the first being a
// field's caption: the caption has what it wants up to two fifths of the
// room, or more where the others want less than the rest; the others share
// what is left so that none has more than it wants while another has less
// (narrow ones whole, wide ones alike). Room left over widens all but the
// caption alike. The widths add up to `room` unless a column is given none.
std::vector<int> sharedWidths(int room, const std::vector<int>& wanted);

// Keeps a list's or table's columns at sharedWidths() of its width as that
// width changes: no column runs past the edge, and a text too long for its
// column is cut short with "…" (the cell's tooltip holds it whole). A header
// whose tooltip holds its text is cut short alike, line by line.
class SharedColumns final : public QObject {
public:
    SharedColumns(QAbstractItemView& view, QHeaderView& header);

    // Takes each column's wanted width from its texts (header and cells), and
    // shares the view's width at once; again after the texts change.
    void measure();
    // The width every column's whole text needs, the view's frame included.
    int wantedWidth() const;
    const std::vector<int>& wanted() const { return wanted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void share();
    // Each header as its tooltip says it, cut short to its column's width.
    void elideHeaders();

    QAbstractItemView& view_;
    QHeaderView& header_;
    // Kept apart: the viewport's last events come while the view is half
    // destroyed, when asking the view for it is no longer sound.
    QWidget* viewport_;
    std::vector<int> wanted_;
};

// `window`'s size for its first showing: `wanted` as far as its screen's
// available area allows, with room kept for a frame the system has not drawn
// yet.
QSize sizeWithinScreen(const QWidget& window, QSize wanted);

// Makes `window` wide enough for its title and the title bar's buttons, as
// the system shows the title with the program's name after it.
void makeRoomForTitle(QWidget& window);
// The width of `window`'s title as the title bar shows it, with the
// program's name after it when `withProgramName`.
int titleTextWidth(const QWidget& window, bool withProgramName = true);

} // namespace tarvel::ui
