#pragma once
// What assistive technology sees of the form's own widgets. A page control's
// tab strip is a page tab list with one page tab per page, named by its
// caption, described by the page's hint, selected while its page shows and
// switched by its press action. A member of a radio pair is a radio button
// (the pair, not Qt, keeps its members exclusive).

class QWidget;

namespace tarvel::ui {

// Installs the factory of these interfaces; the first call does, later ones do nothing.
void installAccessibleWidgets();

// Tells assistive technology that `index` is the strip's current tab (and the
// focused one while the strip has focus).
void notifyCurrentTab(QWidget* strip, int index);

} // namespace tarvel::ui
