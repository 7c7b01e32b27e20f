// The form as a screen reader and a keyboard meet it: the page controls'
// tabs in the accessibility tree, switched through their interface and by
// keys; every field named by its label, group and page; Tab through the form
// in reading order.

#include "model/field_catalogue.h"
#include "tests/support/window_harness.h"
#include "ui/form/page_control.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

using namespace tarvel;
using namespace tarvel::testing;
using tarvel::ui::PageControl;

namespace {

// Gives null for a null object as well as for one without an interface, so callers can pass a
// findChild result straight in. Qt keeps and owns the interface, so nobody here deletes it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The page tab list among the control's children in the accessibility tree.
QAccessibleInterface* tabList(PageControl* control) {
    // A null interface ends the loop before its first round, so a control that was not found and a
    // control without a tab list both come back as null. Callers test that one result.
    QAccessibleInterface* iface = accessible(control);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i);
            child && child->role() == QAccessible::PageTabList)
            return child;
    return nullptr;
}

// Reads the names by child index, so they come in the tree's own order. The list must not be null.
QStringList tabNames(QAccessibleInterface* list) {
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

// Climbs from the widget itself through its parents and stops at the nearest group box, so the
// innermost one wins when boxes are nested. An empty result means the widget sits in no group,
// which is how the Tab walk tells commands from fields.
QString groupOf(const QWidget* w) {
    for (const QWidget* up = w; up; up = up->parentWidget())
        if (qobject_cast<const QGroupBox*>(up))
            return up->objectName();
    return {};
}

} // namespace

// The tests read the form only through accessibility interfaces, key events and focus, then
// compare with the widgets and the configuration behind them. Each test builds its own window or
// page control, so none depends on the state another left. A slot ending in _data fills the rows
// for the slot of the same name, which runs once for each row.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyTabIsAPageTabOfItsControl_data();
    void everyTabIsAPageTabOfItsControl();
    void tabListsAreNamedByWhatHoldsThem();
    void tabNamesAreTheCaptionsAsDrawn_data();
    void tabNamesAreTheCaptionsAsDrawn();
    void pressingATabShowsItsPage();
    void keysReachAndSwitchTheTabs();
    void fieldsAreNamedAsAPersonWouldSayThem_data();
    void fieldsAreNamedAsAPersonWouldSayThem();
    void everyFieldHasANameOfItsOwn();
    void radioPairMembersAreRadioButtons();
    void tabWalksTheFormInReadingOrder();
    void textsSetByAssistiveTechnologyAreEditsOfTheForm_data();
    void textsSetByAssistiveTechnologyAreEditsOfTheForm();
};

void AccessibilityTest::everyTabIsAPageTabOfItsControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("numbers-for-sms")
        << "PageControl_GroupBox1"
        << QStringList{"1st input", "2nd input", "3rd input", "4th input"};
    // The expected names carry no padding, though the row is about captions that do, so this row
    // also covers the trimming.
    QTest::newRow("egs-with-padded-captions")
        << "PageControl_GroupBox9"
        << QStringList{"Input type", "Event code - input activation",
                       "Event code - input deactivation", "Service codes"};
    // The tabs are compared in the order they stand in, which here is not the numeric one. Sorting
    // the list or the expectation would hide a wrong order.
    QTest::newRow("inner-input-types")
        << "PageControl_InputType"
        << QStringList{"4th input", "1st input", "3rd input", "2nd input"};
    QTest::newRow("sms-texts") << "PageControl_GroupBox2"
                               << QStringList{"activated", "deactivated"};
}

// Checks the tree from both ends: from the list down to each tab, and from the tab back to its
// parent, its index and the spot on screen. The window must be shown first, as the rectangles and
// the hit test need a real layout.
void AccessibilityTest::everyTabIsAPageTabOfItsControl() {
    QFETCH(QString, control);
    QFETCH(QStringList, tabs);
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* pages = h.window->findChild<PageControl*>(control);
    QVERIFY(pages);
    // The inner control shows only on its outer page.
    if (auto* outer =
            qobject_cast<PageControl*>(pages->parentWidget()->parentWidget()->parentWidget()))
        outer->setCurrentIndex(0);

    QAccessibleInterface* list = tabList(pages);
    QVERIFY(list);
    // Comparing the whole list also settles the number of tabs, so tabs[i] stays in range in the
    // loop over the list's children.
    QCOMPARE(tabNames(list), tabs);
    // Each page is named by its tab, its group by its caption.
    for (int i = 0; i < pages->count(); ++i)
        QCOMPARE(accessible(pages->page(i))->text(QAccessible::Name), tabs[i]);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* tab = list->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        // This and the hit test below compare pointers, so the control has to hand out the same
        // interface object for a tab each time it is asked. A fresh object for each call would
        // fail even with the right contents.
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), i);
        // Holds for each tab in turn, so exactly the current one may call itself selected.
        QCOMPARE(tab->state().selected, i == pages->currentIndex());
        // Where the tab is drawn, so that a click or a magnifier finds it.
        const QRect rect = tab->rect();
        // An empty rectangle is refused on its own account: its centre would tell nothing about
        // where the tab is drawn.
        QVERIFY2(!rect.isEmpty() && list->rect().contains(rect), qPrintable(tabs[i]));
        // Goes the other way, from a point on the screen to the tab. Both rect and childAt work in
        // screen coordinates, so the centre is passed on without mapping.
        QCOMPARE(list->childAt(rect.center().x(), rect.center().y()), tab);
    }
}

// The window is not shown here, so the lists must have their names before anything is drawn.
void AccessibilityTest::tabListsAreNamedByWhatHoldsThem() {
    WindowHarness h;
    QStringList names;
    for (const char* control : {"PageControl_GroupBox1", "PageControl_InputType"}) {
        QAccessibleInterface* list = tabList(h.window->findChild<PageControl*>(control));
        QVERIFY(list);
        names << list->text(QAccessible::Name);
    }
    // The prefix "Pages of " is 9 characters long, so a size above 9 demands at least one
    // character of a holder's name after it.
    QVERIFY2(names[0].startsWith("Pages of ") && names[0].size() > 9, qPrintable(names[0]));
    // the inner list is said with the page it sits on, so the two differ
    QVERIFY2(names[1] == "Pages of Input type", qPrintable(names[1]));
}

void AccessibilityTest::tabNamesAreTheCaptionsAsDrawn_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Service codes"
                           << "Service codes";
    // Padding goes at both ends, and the double space inside shrinks to one.
    QTest::newRow("padded") << "  Input  type   "
                            << "Input type";
    // A single ampersand only marks the shortcut letter and is not part of the name. The next row
    // has the doubled form, which stands for one real ampersand and must stay.
    QTest::newRow("mnemonic") << "&Texts"
                              << "Texts";
    QTest::newRow("ampersand") << "Calls && SMS"
                               << "Calls & SMS";
}

// Uses a bare page control, so the captions are the row's own and not the form's. The caption
// under test is the second page, at index 1.
void AccessibilityTest::tabNamesAreTheCaptionsAsDrawn() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    PageControl pages;
    pages.addPage(new QWidget, QStringLiteral("First"));
    pages.addPage(new QWidget, caption);
    QAccessibleInterface* list = tabList(&pages);
    QVERIFY(list);
    QCOMPARE(list->child(1)->text(QAccessible::Name), name);
    pages.setPageMarked(1, true);
    // The name is asked for again through the same list, so a mark set after the interface was
    // made must show in it. The suffix follows the cleaned name: the padded row ends as "Input
    // type, holds differences".
    QCOMPARE(list->child(1)->text(QAccessible::Name), name + ", holds differences");
}

// Presses the third tab through its action interface, with no mouse or key event, and expects the
// same outcome as a click. The window has to be shown, because isVisible is false for any widget
// whose window is hidden.
void AccessibilityTest::pressingATabShowsItsPage() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* pages = h.window->findChild<PageControl*>("PageControl_GroupBox9");
    QAccessibleInterface* list = tabList(pages);
    QVERIFY(list);
    QAccessibleInterface* tab = list->child(2);
    QAccessibleActionInterface* actions = tab->actionInterface();
    QVERIFY(actions);
    // The action must be listed as well as work, since assistive tools offer what actionNames
    // returns.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());

    // Checked right after doAction with no wait, so the switch has to be done by the time the call
    // returns.
    QCOMPARE(pages->currentIndex(), 2);
    QVERIFY(pages->page(2)->isVisible());
    QVERIFY(!pages->page(0)->isVisible());
    QVERIFY(tab->state().selected);
    QVERIFY(!list->child(0)->state().selected);
    // The page's own fields are in reach now.
    QVERIFY(h.editor("editDEAKT_1")->isVisible());
}

// Covers two sets of keys with different rules at the ends. Arrows, Home and End on the strip stop
// at the first and last tab, while the Ctrl keys pressed from inside a page go round.
void AccessibilityTest::keysReachAndSwitchTheTabs() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    // Keyboard focus belongs to the active window; without this the hasFocus check further down
    // could fail.
    h.window->activateWindow();
    auto* pages = h.window->findChild<PageControl*>("PageControl_GroupBox1");
    QWidget* strip = pages->tabStrip();
    QVERIFY(strip->focusPolicy() & Qt::TabFocus);
    strip->setFocus(Qt::TabFocusReason);
    QVERIFY(strip->hasFocus());
    // The focus must be reported on the current tab and not just on the strip, otherwise a screen
    // reader has no tab name to speak.
    QVERIFY(tabList(pages)->child(0)->state().focused);

    // Each step starts where the last one ended: 0 to 1 to 2, End to 3, Right stays at 3, Home to
    // 0, Left stays at 0. The steps cannot be reordered without new expected values.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } steps[] = {
        {Qt::Key_Right, {}, 1}, {Qt::Key_Right, {}, 2}, {Qt::Key_End, {}, 3},
        {Qt::Key_Right, {}, 3}, {Qt::Key_Home, {}, 0},  {Qt::Key_Left, {}, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(strip, step.key, step.modifiers);
        QCOMPARE(pages->currentIndex(), step.expected);
    }
    // After the last step page 0 is current again, so the focused state must have come back with
    // it.
    QVERIFY(tabList(pages)->child(0)->state().focused);

    // From a field of a page: Ctrl+Tab and Ctrl+Page Down on, round the end; back with Shift.
    QWidget* field = h.editor("editTCV1_1");
    field->setFocus(Qt::TabFocusReason);
    // Starts on page 0: on to 1, 2 and 3, round the end to 0, back round the start to 3, then down
    // to 2. Shift+Tab is written as Key_Backtab because Qt delivers it under that key.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } fromField[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 3},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
    };
    for (const auto& step : fromField) {
        // The key goes to whatever holds the focus at that moment. The field used at the start is
        // hidden once its page is left, so sending to it again would test nothing.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        QCOMPARE(pages->currentIndex(), step.expected);
        // The focus stays in the form, on the page now shown.
        QWidget* focused = QApplication::focusWidget();
        // Guards the next round too, which sends its key to this widget.
        QVERIFY(focused && focused->isVisible());
        QVERIFY(pages->isAncestorOf(focused));
    }
}

// The parts run from the nearest label outwards to the group, then inwards through the pages. A
// field outside any page control has two parts, and one on a nested page has four, as in the last
// row.
void AccessibilityTest::fieldsAreNamedAsAPersonWouldSayThem_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("number-on-a-page") << "editTCV2_1"
                                      << "1. Num., Ph. num. for SMS, 2nd input";
    QTest::newRow("voice-number") << "editPZS4_3"
                                  << "3. Num., Ph. num. for voice messages, 4th input";
    QTest::newRow("loose-number") << "editTCPO_2"
                                  << "2. Num., Ph. num for remote hearing";
    QTest::newRow("sms-text") << "memoSMSNV3"
                              << "3rd input, Text SMS when input, deactivated";
    // The unit is said in brackets as part of the label, before the group.
    QTest::newRow("number-field-with-unit") << "spinINTERVAL"
                                            << "Send every (days), Ph. numbers for status SMS";
    QTest::newRow("label-colon-dropped") << "editPCO_3"
                                         << "Objekt Code, Central security control console";
    QTest::newRow("padded-page-caption") << "editAKT_1"
                                         << "1st input, EGS, Event code - input activation";
    QTest::newRow("radio-on-inner-page") << "rbVST3_2"
                                         << "Normal Close, EGS, Input type, 3rd input";
}

// The window is never shown, and several rows name fields on pages other than the first. The name
// therefore has to come from the structure of the form and not from what is visible.
void AccessibilityTest::fieldsAreNamedAsAPersonWouldSayThem() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    WindowHarness h;
    QWidget* editor = h.editor(field.toLatin1().constData());
    QVERIFY(editor);
    QCOMPARE(accessible(editor)->text(QAccessible::Name), name);
}

// Runs over the whole catalogue, so a newly added field is checked without a row of its own. Two
// fields with the same name could not be told apart by ear.
void AccessibilityTest::everyFieldHasANameOfItsOwn() {
    WindowHarness h;
    std::set<QString> names;
    for (const FieldSpec& f : catalogue::fields()) {
        QWidget* editor = h.editor(f.name.c_str());
        QVERIFY(editor);
        const QString name = accessible(editor)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), f.name.c_str());
        // insert reports false in second when the name is already in the set, so the message
        // carries the name that came twice.
        QVERIFY2(names.insert(name).second, qPrintable(name + " names two fields"));
    }
}

// Looks at a pair from three sides: the role, the checked states in the tree and the values in the
// configuration.
void AccessibilityTest::radioPairMembersAreRadioButtons() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* pages = h.window->findChild<PageControl*>("PageControl_GroupBox9");
    pages->setCurrentIndex(0);
    QAccessibleInterface* open = accessible(h.editor("rbVST3_1"));
    QAccessibleInterface* close = accessible(h.editor("rbVST3_2"));
    QCOMPARE(open->role(), QAccessible::RadioButton);
    QCOMPARE(close->role(), QAccessible::RadioButton);
    QVERIFY(open->state().checkable);
    // A fresh form starts with the first member chosen, so pressing the second is a real change.
    QVERIFY(open->state().checked);
    QVERIFY(!close->state().checked);

    // Choosing the other member through the interface goes through the pair.
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(close->state().checked);
    QVERIFY(!open->state().checked);
    const auto rb = catalogue::find("rbVST3_1");
    QVERIFY(rb);
    // The configuration is asked about both members, since widgets that look right could still
    // leave both of them, or neither, set in the data.
    QVERIFY(!h.config.isChecked(*rb));
    QVERIFY(h.config.isChecked(*catalogue::find("rbVST3_2")));
}

// Records one full round of Tab and then judges the recording: nothing twice, no usable field
// missed, groups and commands in order, tabs before their page.
void AccessibilityTest::tabWalksTheFormInReadingOrder() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    h.window->activateWindow();
    QPushButton* send = h.window->button("btnOdoslat");
    send->setFocus(Qt::TabFocusReason);

    // One round of Tab from the last button back to it.
    std::vector<QWidget*> walk;
    // The limit only ends the test if the focus never comes back to the button; the comparison
    // after the loop then fails instead of the loop running on.
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (focused == send)
            break;
        // A number field takes the focus in its editor.
        if (focused->objectName() == "qt_spinbox_lineedit")
            focused = focused->parentWidget();
        walk.push_back(focused);
    }
    QCOMPARE(QApplication::focusWidget(), send);

    // Every field that shows and takes input is reached exactly once.
    std::set<QWidget*> reached(walk.begin(), walk.end());
    // The set drops repeats, so equal sizes mean no widget was visited twice.
    QCOMPARE(reached.size(), walk.size());
    for (const FieldSpec& f : catalogue::fields()) {
        QWidget* editor = h.editor(f.name.c_str());
        // Fields on hidden pages and disabled ones are passed over, as Tab does not stop at them.
        if (editor->isVisible() && editor->isEnabled())
            QVERIFY2(reached.count(editor), f.name.c_str());
    }
    // The groups in reading order, each reached once, then the commands.
    QStringList groups;
    QStringList rest;
    for (QWidget* w : walk) {
        const QString group = groupOf(w);
        // A group is added only when it differs from the last one. Stops in 1, 1, 7 give 1, 7, but
        // leaving a group and returning gives 1, 7, 1 and fails the comparison.
        if (group.isEmpty())
            rest << w->objectName();
        else if (groups.isEmpty() || groups.back() != group)
            groups << group;
    }
    QCOMPARE(groups, (QStringList{"GroupBox1", "GroupBox7", "GroupBox6", "GroupBox2", "GroupBox3",
                                  "GroupBox4", "GroupBox5", "GroupBox8", "GroupBox9"}));
    // The send button is not in this list because the loop ends on it before recording it.
    QCOMPARE(rest,
             (QStringList{"btnUlozit", "comboPort", "btnOtvorit", "btnNacitat", "btnVycistit"}));
    // A page control's tabs come before the fields of its page.
    for (auto* pages : h.window->findChildren<PageControl*>()) {
        // A control on a page that is not shown has no tab stops in this round.
        if (!pages->isVisible())
            continue;
        const auto strip = std::find(walk.begin(), walk.end(), pages->tabStrip());
        QVERIFY2(strip != walk.end(), qPrintable(pages->objectName()));
        const auto firstOfPage = std::find_if(walk.begin(), walk.end(), [&](QWidget* w) {
            return pages->page(pages->currentIndex())->isAncestorOf(w);
        });
        // Both positions are iterators into the walk, so the smaller one was reached earlier. A
        // page without any stop gives the end position, which the strip also comes before.
        QVERIFY2(strip < firstOfPage, qPrintable(pages->objectName()));
    }
}

// Dictation and on-screen keyboards set a field's text through its interface:
// the form holds what the field shows, as the keys' filter and limit let it in.
void AccessibilityTest::textsSetByAssistiveTechnologyAreEditsOfTheForm_data() {
    // The how column picks which interface call writes the text, so insertion, replacement and
    // setting the value are each tried.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("held");
    // The space and the letter are dropped one by one and the digits around them stay; the text is
    // not refused as a whole.
    QTest::newRow("number-inserted") << "editTCV1_1"
                                     << "insert"
                                     << "0905 12a3"
                                     << "0905123";
    QTest::newRow("number-set-as-value") << "editTCPO_1"
                                         << "value"
                                         << "+421905"
                                         << "+421905";
    // 19 digits are written and the first 14 are held.
    QTest::newRow("number-past-the-typed-limit") << "editTCV2_1"
                                                 << "replace"
                                                 << "0905123456789012345"
                                                 << "09051234567890";
    // The a is turned into a capital, while the g is filtered out.
    QTest::newRow("code-in-capitals") << "editPCO_3"
                                      << "insert"
                                      << "12ag"
                                      << "12A";
}

// Writes into an empty field through its interface and expects what typing would give: filtered
// text in the editor, the same in the configuration, and the modified flag set. For a number list
// the last character of the name is swapped for 2, so editTCV1_1 leads to editTCV1_2, which must
// now be enabled.
void AccessibilityTest::textsSetByAssistiveTechnologyAreEditsOfTheForm() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, written);
    QFETCH(QString, held);
    WindowHarness h;
    const FieldId id = *catalogue::find(field.toStdString());
    auto* editor = qobject_cast<QLineEdit*>(h.editor(field.toLatin1().constData()));
    QVERIFY(editor);
    QAccessibleInterface* iface = accessible(editor);
    QAccessibleEditableTextInterface* text = iface->editableTextInterface();
    QVERIFY(text);
    if (how == "insert")
        text->insertText(0, written);
    else if (how == "replace")
        text->replaceText(0, 0, written);
    else
        iface->setText(QAccessible::Value, written);
    QCOMPARE(editor->text(), held);
    QCOMPARE(QString::fromStdString(h.config.text(id)), held);
    // QLineEdit::setText clears this flag, so text from assistive technology must come in as a
    // user's edit and not by that call.
    QVERIFY(editor->isModified());
    // A number list's next entry opens as after typing.
    if (const auto next = catalogue::spec(id).numberList
                              ? catalogue::find(field.left(field.size() - 1).toStdString() + "2")
                              : std::nullopt)
        QVERIFY(h.config.isEnabled(*next));
    // The form's own showing of a value is no edit.
    h.config.setText(id, "");
    QCOMPARE(editor->text(), QString());
    QCOMPARE(h.config.text(id), std::string());
}

// Makes the main function that runs the private slots. The moc file is included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
