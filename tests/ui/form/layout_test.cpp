// The window at the font this desktop gives it: every caption, label and
// editor of the form fits its place, and no two widgets overlap.

#include "tests/support/window_harness.h"
#include "ui/form/field_widgets.h"
#include "ui/form/number_field.h"
#include "ui/form/page_control.h"
#include "ui/window/port_selector.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// The first arg takes both texts at once and fills %1 and %2; the calls after it fill the lowest
// marker left, so their order must stay x, y, width, height. The position is relative to the
// parent widget.
QString describe(const QWidget* w) {
    return QString("%1 (%2) at %3,%4 %5x%6")
        .arg(w->objectName(), w->metaObject()->className())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// Works on its own copy, so the widget's text is untouched: "&Read" is measured as "Read", since
// the ampersand is not drawn.
QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Why the widget's content does not fit its rectangle; empty when it fits.
QString clipping(QWidget* w) {
    // The first matching type decides and the later branches are not tried. The metrics are those
    // of the widget's own font, so a caption set in a larger font is measured in it.
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // The text is measured as one line. The width must fit inside frame and margins, the
        // height is held against the whole label.
        if (fm.horizontalAdvance(label->text()) > label->contentsRect().width() ||
            fm.height() > label->height())
            return "label text cut";
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // 16 pixels are kept beside the caption: an advance of 90 needs a group at least 106 wide.
        if (fm.horizontalAdvance(group->title()) + 16 > group->width())
            return "group caption cut";
    } else if (auto* control = qobject_cast<ui::PageControl*>(w)) {
        if (!control->captionsFit())
            return "tab caption cut";
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        // The size hint counts the round indicator and its gap too, which the advance of the text
        // alone would miss.
        if (radio->sizeHint().width() > radio->width())
            return "radio caption cut";
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (fm.horizontalAdvance(withoutMnemonic(button->text())) + 6 > button->width() ||
            fm.height() > button->height())
            return "button caption cut";
    } else if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parent())) {
        // Height alone is checked, because a line edit scrolls text that is too long for it. The
        // editor inside a spin box is left to the spin box.
        if (w->height() < w->minimumSizeHint().height())
            return "editor lower than its text";
    } else if (auto* number = qobject_cast<ui::NumberField*>(w)) {
        if (number->width() < number->sizeHint().width() ||
            number->height() < number->fontMetrics().height() + 4)
            return "number field too small for its digits";
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // With a line spacing of 17 the memo must be at least 2 * 17 + 6 = 40 high.
        if (memo->height() < 2 * fm.lineSpacing() + 6)
            return "memo shows less than two lines";
    }
    // A widget of no type above ends here too and counts as fitting; callers test for the empty
    // string.
    return {};
}

// The climb starts at the parent, so a spin box itself gives false and is still checked, while the
// line edit inside it gives true.
bool isPart(const QWidget* w) {
    // The inner workings of composite widgets are theirs to arrange.
    for (const QObject* up = w->parent(); up; up = up->parent())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QPlainTextEdit*>(up) ||
            qobject_cast<const QComboBox*>(up))
            return true;
    return false;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsItsPlace();
    void noTwoWidgetsOverlap();
    void everyPageFitsItsText();
    void everyPortNameShowsWhole();
};

void LayoutTest::everyTextFitsItsPlace() {
    WindowHarness h;
    h.window->show();
    // Children of a window not yet shown are not visible; the loop would skip them and the test
    // would pass having checked nothing.
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    // Faults are gathered and reported together, so one run names them all instead of stopping at
    // the first.
    QStringList faults;
    for (QWidget* w : h.window->findChildren<QWidget*>()) {
        if (!w->isVisible() || isPart(w))
            continue;
        const QString fault = clipping(w);
        if (!fault.isEmpty())
            faults << describe(w) + ": " + fault;
        // Geometry is in the parent's coordinates and the parent's rect starts at 0,0, so the two
        // compare directly.
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()) &&
            !qobject_cast<QStackedWidget*>(w->parentWidget()))
            faults << describe(w) + ": outside its parent";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void LayoutTest::noTwoWidgetsOverlap() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    QStringList faults;
    for (QWidget* parent : h.window->findChildren<QWidget*>()) {
        // isPart answers for what lies inside a composite widget. Here the children are compared,
        // so the composite itself has to be skipped as well.
        if (!parent->isVisible() || isPart(parent) || qobject_cast<QAbstractSpinBox*>(parent) ||
            qobject_cast<QPlainTextEdit*>(parent) || qobject_cast<QComboBox*>(parent))
            continue;
        const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Starting j after i takes each pair once: three children give 0-1, 0-2 and 1-2.
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j) {
                QWidget* a = children[i];
                QWidget* b = children[j];
                // A child that is a window has its geometry in screen coordinates, which cannot be
                // held against a sibling's. Widgets that merely touch pass: one at x 0, 10 wide,
                // ends at pixel 9.
                if (a->isVisible() && b->isVisible() && !a->isWindow() && !b->isWindow() &&
                    a->geometry().intersects(b->geometry()))
                    faults << describe(a) + " overlaps " + describe(b);
            }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Each page is shown in turn: what is hidden behind another page must fit too.
void LayoutTest::everyPageFitsItsText() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    QStringList faults;
    for (auto* control : h.window->findChildren<ui::PageControl*>()) {
        for (int i = 0; i < control->count(); ++i) {
            control->setCurrentIndex(i);
            QWidget* page = control->page(i);
            // Lets the page just chosen be shown and laid out before it is measured.
            QApplication::processEvents();
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (!w->isVisible() || isPart(w))
                    continue;
                const QString fault = clipping(w);
                if (!fault.isEmpty())
                    faults << control->caption(i) + ": " + describe(w) + ": " + fault;
                // The geometry is moved from the parent's coordinates to the page's: a widget at
                // 10,5 in a group at 20,30 is tested at 30,35.
                if (!page->rect().contains(
                        w->geometry().translated(w->parentWidget()->mapTo(page, QPoint(0, 0)))))
                    faults << control->caption(i) + ": " + describe(w) + ": outside its page";
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The selector is as narrow as a button; the names it shows are not all short.
// Whole means as the box draws it: not elided, which measures the text to a
// fraction of a pixel.
void LayoutTest::everyPortNameShowsWhole() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    // The cast is not checked at run time: the window's port box must really be a PortSelector.
    auto* selector = static_cast<ui::PortSelector*>(h.window->comboPort());
    const QStringList names{"COM1", "COM256", "ttyUSB10", "ttyACM0", "Demo dialer"};
    std::vector<PortEntry> ports;
    for (const QString& name : names)
        ports.push_back({.name = name.toStdString()});
    // The loop below takes item i to be names[i], so the selector must keep this order and put
    // nothing before it.
    selector->setPorts(ports);

    QStringList faults;
    for (int i = 0; i < names.size(); ++i) {
        selector->setCurrentIndex(i);
        // Read again after every choice, so a font that depends on the name shown is the one
        // measured.
        const QFontMetrics shown(selector->shownFont());
        // elidedText gives the text back unchanged when it fits; any difference means letters gave
        // way to an ellipsis.
        if (shown.elidedText(names[i], Qt::ElideRight, selector->textRoom()) != names[i])
            faults << QString("%1: %2 pixels in %3")
                          .arg(names[i])
                          .arg(QFontMetricsF(selector->shownFont()).horizontalAdvance(names[i]))
                          .arg(selector->textRoom());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Supplies main with the application object that widgets need. The moc file has to be included
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
