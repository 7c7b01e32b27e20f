#pragma once
// Lists and report windows that keep within the screen: a window no larger
// than the screen's available area and inside it, a list whose columns share
// the list's width instead of running past its edge, and a title that shows
// whole in the title bar.

#include <QRect>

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

// Makes `window` wide enough for its title and the title bar's buttons, as
// the system shows the title with the program's name after it.
void makeRoomForTitle(QWidget& window);
// The width of `window`'s title as the title bar shows it, with the
// program's name after it when `withProgramName`.
int titleTextWidth(const QWidget& window, bool withProgramName = true);

} // namespace tarvel::ui
