// The form as a user meets it: one editor per field with the catalogue's
// names, labels and hints; the lists greying as entries fill and empty; the
// number fields; the radio pairs; Clear. What typing, pasting and loading put
// in is tests/ui/form/form_input_test.cpp.

#include "model/field_catalogue.h"
#include "tests/support/window_harness.h"
#include "ui/form/field_widgets.h"
#include "ui/form/number_field.h"
#include "ui/form/page_control.h"
#include "ui/form/text_bytes.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTextCursor>

using namespace tarvel;
using namespace tarvel::testing;
using tarvel::ui::NumberField;
using tarvel::ui::PageControl;
using tarvel::ui::PairRadio;
using tarvel::ui::SmsMemo;
using tarvel::ui::TextField;

namespace {

// Clicks a step button at the place where the style puts it. The option is filled in by hand
// because the spin box's own initStyleOption is protected; it has to describe the field as it is
// drawn, or the rectangle may miss the button.
void clickStep(NumberField* field, QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = field->buttonSymbols();
    // Both directions are given as enabled whatever the value is. This only serves to work out the
    // rectangle; whether a click changes anything is left to the field, which is what the range
    // test is after.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = field->hasFrame();
    const QRect rect = field->style()->subControlRect(QStyle::CC_SpinBox, &option, button, field);
    QTest::mouseClick(field, Qt::LeftButton, {}, rect.center());
}

} // namespace

// Each test builds a fresh WindowHarness, so none depends on what another typed. The code page is
// shared by the process, which is why init() sets it again before each of them.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    // Texts are read in windows-1252 here; tests/ui/form/code_page_form_test
    // takes the others.
    void init() { ui::TextCodePage::instance().setPage(text::CodePage::Windows1252); }

    void everyFieldHasOneEditorOfItsName();
    void labelsHintsAndPagesComeFromTheCatalogue();
    void groupsSitAtTheirRectangles();

    void listEntriesGreyAndLockAsTheModelSays();
    void disabledEntryRefusesTyping();

    void numberFieldKeysStepAndClamp();
    void numberFieldButtonsStepWithinRange();

    void radioPairsMirrorTheModel();
    void clearEmptiesTheFormByButtonAndHotKey();
};

void FormTest::everyFieldHasOneEditorOfItsName() {
    WindowHarness h;
    const auto fields = catalogue::fields();
    QCOMPARE(fields.size(), std::size_t{140});
    // A field's id is its position in the catalogue, and the form's own list must use the same
    // order. The search by name and the lookup by id have to end at the same widget.
    for (FieldId id = 0; id < fields.size(); ++id) {
        const QString name = QString::fromStdString(fields[id].name);
        const auto found = h.window->findChildren<QWidget*>(name);
        // Exactly one match is asked for, so a missing editor and a name given twice both fail,
        // with the name in the message.
        QVERIFY2(found.size() == 1, qPrintable(name));
        QCOMPARE(found.front(), h.window->form().fields[id]);
        QWidget* editor = found.front();
        // The three kinds of code and phone number share TextField and differ in their rules, not
        // their class. There is no default: a kind added to the catalogue passes unchecked until
        // it gets a case here.
        switch (fields[id].kind) {
        case FieldKind::PhoneNumber:
        case FieldKind::TwoDigitCode:
        case FieldKind::FourDigitCode:
            QVERIFY2(qobject_cast<TextField*>(editor), qPrintable(name));
            break;
        case FieldKind::SmsText:
            QVERIFY2(qobject_cast<SmsMemo*>(editor), qPrintable(name));
            break;
        case FieldKind::Number:
            QVERIFY2(qobject_cast<NumberField*>(editor), qPrintable(name));
            break;
        case FieldKind::RadioMember:
            QVERIFY2(qobject_cast<PairRadio*>(editor), qPrintable(name));
            break;
        }
    }
}

void FormTest::labelsHintsAndPagesComeFromTheCatalogue() {
    WindowHarness h;
    h.window->show();
    for (const FieldSpec& f : catalogue::fields()) {
        const QString name = QString::fromStdString(f.name);
        QWidget* editor = h.editor(f.name.c_str());
        QCOMPARE(editor->toolTip(), QString::fromStdString(f.hint));
        // isHidden() reports what was hidden on purpose, not what happens to be out of sight. An
        // editor on a page that is not in front therefore does not count as hidden.
        QCOMPARE(editor->isHidden(), f.hidden);
        if (f.hidden)
            QVERIFY2(!editor->isEnabled(), qPrintable(name));
        // A radio button carries its label as its own text. The other kinds have a separate
        // QLabel, found by the field's name behind "Label_", which must be hidden together with
        // its editor.
        if (f.kind == FieldKind::RadioMember) {
            QCOMPARE(static_cast<PairRadio*>(editor)->text(), QString::fromStdString(f.label));
        } else {
            auto* label = h.window->findChild<QLabel*>("Label_" + name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), QString::fromStdString(f.label));
            QCOMPARE(label->isHidden(), f.hidden);
        }
        if (!f.unit.empty())
            QCOMPARE(h.window->findChild<QLabel*>("Unit_" + name)->text(),
                     QString::fromStdString(f.unit));
        // The field's own group holds it.
        QWidget* up = editor->parentWidget();
        // Stops at the nearest group box above the editor, passing over pages and other
        // containers, or at null when there is none.
        while (up && !qobject_cast<QGroupBox*>(up))
            up = up->parentWidget();
        QVERIFY2(up, qPrintable(name));
        QCOMPARE(up->objectName(), QString::fromStdString(f.group));
    }
    // Captions of pages and the inner pages' order, with their blanks.
    auto* egs = h.window->findChild<PageControl*>("PageControl_GroupBox9");
    QStringList captions;
    for (int i = 0; i < egs->count(); ++i)
        captions << egs->caption(i);
    // The comparison is exact, so trimming the captions anywhere on their way to the pages would
    // fail here.
    QCOMPARE(captions,
             (QStringList{"Input type" + QString(32, ' '), "Event code - input activation  ",
                          "Event code - input deactivation", " Service codes" + QString(27, ' ')}));
    QCOMPARE(egs->page(3)->toolTip(),
             QString("Power failure codes, restoration of power and automatic test of connection"));
    auto* inner = h.window->findChild<PageControl*>("PageControl_InputType");
    captions.clear();
    for (int i = 0; i < inner->count(); ++i)
        captions << inner->caption(i);
    // The pages do not stand in the order of their numbers, so an index must not be taken for an
    // input: the page in front, "3rd input", has index 2.
    QCOMPARE(captions, (QStringList{"4th input", "1st input", "3rd input", "2nd input"}));
    QCOMPARE(inner->caption(inner->currentIndex()), QString("3rd input"));
    auto* voice = h.window->findChild<PageControl*>("PageControl_GroupBox7");
    QCOMPARE(voice->count(), 4);
    QCOMPARE(voice->caption(1), QString("2nd input"));

    const std::pair<const char*, const char*> groups[] = {
        {"GroupBox1", " Ph. num. for SMS "},
        {"GroupBox7", " Ph. num. for voice messages "},
        {"GroupBox6", " Ph. numbers for controlling "},
        {"GroupBox4", " Ph. numbers for status SMS  "},
        {"GroupBox5", " Ph. num for remote hearing "},
        {"GroupBox8", "Central security control console"},
        {"GroupBox9", "EGS"},
        {"GroupBox2", " Text SMS when input "},
        {"GroupBox3", " SMS for controlling "},
    };
    for (const auto& [name, caption] : groups)
        QCOMPARE(h.window->findChild<QGroupBox*>(name)->title(), QString(caption));
    QCOMPARE(h.window->findChild<QGroupBox*>("GroupBox6")->toolTip(),
             QString::fromUtf8("Berechtigte Nummern zur Fernsteuerung das Relais und das "
                               "W\u00e4hlger\u00e4t im EGS mode"));

    // The & in a caption marks the letter that Alt goes with, so it has to agree with the hint:
    // S&end answers to Alt+E, C&lear to Alt+L. The five letters differ, as a shared one would make
    // the hot key ambiguous.
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"btnOdoslat", "S&end", "Sends configuration data to the GSM dialer (Alt+E)"},
        {"btnNacitat", "&Read", "Read configuration data from dialer (Alt + R)"},
        {"btnUlozit", "&Save", "Saves the configuration data to the hard drive (Alt+S)"},
        {"btnOtvorit", "&Open",
         "Load saved configuration data from the hard drive to the form (Alt+O)"},
        {"btnVycistit", "C&lear", "Clear programming form (Alt+L)"},
    };
    for (const auto& [name, caption, hint] : buttons) {
        auto* button = h.window->findChild<QPushButton*>(name);
        QCOMPARE(button->text(), QString(caption));
        QCOMPARE(button->toolTip(), QString(hint));
    }
    // The caption, with the place of the modified marker.
    QCOMPARE(h.window->windowTitle(), QString("[*]Programmer for Tarvel"));
    QVERIFY(!(h.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(h.window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void FormTest::groupsSitAtTheirRectangles() {
    WindowHarness h;
    // Position and size as x, y, width, height, with the position relative to the parent widget.
    // They are compared before the window is shown, so they must be in place once it has been
    // built.
    const std::pair<const char*, QRect> rects[] = {
        {"GroupBox1", {8, 8, 145, 262}},     {"GroupBox7", {153, 8, 152, 262}},
        {"GroupBox6", {307, 8, 145, 262}},   {"GroupBox4", {454, 8, 165, 297}},
        {"GroupBox5", {454, 310, 165, 220}}, {"GroupBox8", {621, 8, 162, 103}},
        {"GroupBox9", {621, 112, 162, 281}}, {"GroupBox2", {8, 271, 217, 250}},
        {"GroupBox3", {229, 271, 223, 250}}, {"comboPort", {710, 440, 73, 21}},
        {"btnUlozit", {624, 441, 73, 20}},   {"btnOtvorit", {624, 470, 73, 20}},
        {"btnNacitat", {710, 470, 73, 20}},  {"btnVycistit", {624, 502, 73, 20}},
        {"btnOdoslat", {710, 502, 73, 20}},
    };
    for (const auto& [name, rect] : rects)
        QCOMPARE(h.window->findChild<QWidget*>(name)->geometry(), rect);
    // The form keeps its size below the menu bar; the window grows by the bar's height.
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* client = h.window->findChild<QWidget*>("client");
    auto* bar = h.window->findChild<QWidget*>("mainMenu");
    QCOMPARE(client->size(), QSize(788, 534));
    // The bar's height depends on style and font, so it is read and not fixed. With a bar of 22
    // pixels the client starts at y = 22 and the window is 556 high.
    QCOMPARE(client->mapTo(h.window.get(), QPoint(0, 0)), QPoint(0, bar->height()));
    QCOMPARE(h.window->size(), QSize(788, 534 + bar->height()));
}

void FormTest::listEntriesGreyAndLockAsTheModelSays() {
    WindowHarness h;
    // Builds names such as editPZS2_4. The string returned by fieldName lives until the end of the
    // full expression, so the pointer from c_str() holds for the call.
    auto entry = [&](int n) {
        return h.editor<TextField>(catalogue::fieldName("editPZS", 2, n).c_str());
    };
    // One digit for each of the eight entries from left to right, so a failure shows the state of
    // the whole list at once.
    auto enabled = [&] {
        QString flags;
        for (int n = 1; n <= 8; ++n)
            flags += entry(n)->isEnabled() ? '1' : '0';
        return flags;
    };
    // An empty list has its first entry open; beyond that, the entry after the last filled one is
    // open too.
    QCOMPARE(enabled(), QString("10000000"));
    QTest::keyClicks(entry(1), "1");
    QCOMPARE(enabled(), QString("11000000"));
    // Has to go upwards: each entry takes keys only after the one before it has been filled. Five
    // filled entries leave six open.
    for (int n = 2; n <= 5; ++n)
        QTest::keyClicks(entry(n), QString::number(n));
    QCOMPARE(enabled(), QString("11111100"));

    // Deleting the whole of entry 3 empties and locks the entries after it.
    QTest::keyClick(entry(3), Qt::Key_Backspace);
    QCOMPARE(enabled(), QString("11100000"));
    QCOMPARE(entry(4)->text(), QString());
    QCOMPARE(entry(5)->text(), QString());
    QCOMPARE(*h.config.text("editPZS2_4"), std::string());
    // A locked entry shows the button face; an open one the window background.
    QCOMPARE(entry(4)->palette().color(QPalette::Disabled, QPalette::Base),
             entry(4)->palette().color(QPalette::Button));
    QVERIFY(entry(3)->palette().color(QPalette::Active, QPalette::Base) !=
            entry(4)->palette().color(QPalette::Disabled, QPalette::Base));

    // Emptying entry 1 by a command locks the rest; another list is untouched.
    QTest::keyClicks(entry(3), "3");
    h.config.setText("editPZS3_1", "7");
    h.config.setText("editPZS2_1", "");
    QCOMPARE(enabled(), QString("10000000"));
    QVERIFY(h.editor("editPZS3_2")->isEnabled());
}

void FormTest::disabledEntryRefusesTyping() {
    WindowHarness h;
    h.window->show();
    // In a window that is not active hasFocus() is false for any field, and the check below would
    // pass without proving anything.
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QWidget* locked = h.editor("editTCZSSMS_2");
    QVERIFY(!locked->isEnabled());
    locked->setFocus();
    QVERIFY(!locked->hasFocus());
    // The keys are sent to the field directly, without regard to focus, so it has to refuse them
    // because it is disabled.
    QTest::keyClicks(locked, "55");
    QCOMPARE(*h.config.text("editTCZSSMS_2"), std::string());
}

void FormTest::numberFieldKeysStepAndClamp() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    auto* interval = h.editor<NumberField>("spinINTERVAL");
    QSignalSpy refused(interval, &NumberField::refused);

    interval->setFocus();
    QVERIFY(interval->hasFocus());
    QTest::keyClick(interval, Qt::Key_Backspace);
    QCOMPARE(*h.config.text("spinINTERVAL"), std::string()); // empty is held
    // The minus and Return are each refused with one signal, which makes the count of two. Neither
    // leaves a character behind in the empty field.
    QTest::keyClicks(interval, "-");
    QTest::keyClick(interval, Qt::Key_Return);
    QCOMPARE(refused.count(), 2);
    QTest::keyClicks(interval, "999");
    // Held as typed until the field is left; a command meanwhile reads it.
    QCOMPARE(*h.config.text("spinINTERVAL"), std::string("999"));
    // Moving the focus away is what brings 999 down to the maximum of 180, in the editor and in
    // the configuration alike.
    h.editor("spinCAS")->setFocus();
    QCOMPARE(interval->text(), QString("180"));
    QCOMPARE(*h.config.text("spinINTERVAL"), std::string("180"));

    // Up and Down step within 0..maximum; an empty field counts as 0.
    auto* hour = h.editor<NumberField>("spinCAS");
    // The hour starts at 0, so stepping down has to stay there instead of wrapping round to the
    // maximum.
    QTest::keyClick(hour, Qt::Key_Down);
    QCOMPARE(hour->text(), QString("0"));
    hour->showText("22");
    QTest::keyClick(hour, Qt::Key_Up);
    // The first step goes from 22 to 23, and the second finds the maximum and changes nothing.
    QTest::keyClick(hour, Qt::Key_Up);
    QCOMPARE(hour->text(), QString("23"));
    QCOMPARE(*h.config.text("spinCAS"), std::string("23"));
    h.config.setText("spinCAS", "");
    // The empty text counts as 0, so one step up gives 1.
    QTest::keyClick(hour, Qt::Key_Up);
    QCOMPARE(*h.config.text("spinCAS"), std::string("1"));

    // Leaving keeps leading zeros and the empty text.
    hour->showText("007");
    h.editor("spinCASRELE1")->setFocus();
    QCOMPARE(hour->text(), QString("007"));
    // Still the two from the start: neither 999, nor its clamping, nor a step against either end
    // of the range counts as refused input.
    QCOMPARE(refused.count(), 2);
}

void FormTest::numberFieldButtonsStepWithinRange() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    auto* relay = h.editor<NumberField>("spinCASRELE1");
    // Starts one short of the end: the first click proves that the button was hit, the second that
    // the value stops at 255. The same goes for 1 and 0 below.
    h.config.setText("spinCASRELE1", "254");
    clickStep(relay, QStyle::SC_SpinBoxUp);
    clickStep(relay, QStyle::SC_SpinBoxUp);
    QCOMPARE(*h.config.text("spinCASRELE1"), std::string("255"));
    h.config.setText("spinCASRELE1", "1");
    clickStep(relay, QStyle::SC_SpinBoxDown);
    clickStep(relay, QStyle::SC_SpinBoxDown);
    QCOMPARE(*h.config.text("spinCASRELE1"), std::string("0"));
}

void FormTest::radioPairsMirrorTheModel() {
    WindowHarness h;
    h.window->show();
    auto* open2 = h.editor<PairRadio>("rbVST2_1");
    auto* close2 = h.editor<PairRadio>("rbVST2_2");
    // In a fresh form the first member of this pair is chosen, and the configuration has to follow
    // each change of the buttons.
    QVERIFY(open2->isChecked());
    QVERIFY(!close2->isChecked());
    close2->click();
    QVERIFY(close2->isChecked());
    QVERIFY(!open2->isChecked());
    QVERIFY(h.config.isChecked(*catalogue::find("rbVST2_2")));
    QVERIFY(!h.config.isChecked(*catalogue::find("rbVST2_1")));
    // Choosing the chosen member again keeps it; the other pairs are not touched.
    close2->click();
    QVERIFY(close2->isChecked());
    QVERIFY(h.editor<PairRadio>("rbVST1_1")->isChecked());
    // Open can leave both members false.
    h.config.setChecked("rbVST2_2", false);
    QVERIFY(!close2->isChecked());
    QVERIFY(!open2->isChecked());
    open2->click();
    QVERIFY(open2->isChecked());
}

void FormTest::clearEmptiesTheFormByButtonAndHotKey() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    // A configuration as it is first created is the measure of what Clear has to restore.
    const Configuration fresh;
    // Round 0 clears by the button and round 1 by the hot key. The second round also shows that
    // the form takes input again after having been cleared.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClicks(h.editor("editTCV4_1"), "123");
        // The second entry opens only once the first holds text, so these two lines cannot change
        // places.
        QTest::keyClicks(h.editor("editTCV4_2"), "456");
        QTest::keyClicks(h.editor("memoSMSNV2"), "Door");
        h.editor<PairRadio>("rbVST4_2")->click();
        h.editor<NumberField>("spinCAS")->showText({});
        // showText fills in the editor, and the signal is sent by hand as if the user had emptied
        // the field. Clear then has to bring back "0", not leave the empty text.
        emit h.editor<NumberField>("spinCAS")->edited({});
        h.config.setText("memoSMSZAP3", "kept");
        if (round == 0) {
            h.window->findChild<QPushButton*>("btnVycistit")->click();
        } else {
            // The focus stands in a text field, so Alt+L has to get past an editor that takes keys
            // itself.
            h.editor("editTCV4_2")->setFocus();
            // The spy must exist before the key is pressed, and wait() looks for a click that
            // arrives while it is waiting.
            QSignalSpy clicked(h.window->findChild<QPushButton*>("btnVycistit"),
                               &QPushButton::clicked);
            QTest::keyClick(h.editor("editTCV4_2"), Qt::Key_L, Qt::AltModifier);
            QVERIFY(clicked.wait(2000)); // a hot key clicks as the mouse does, a moment later
        }
        QVERIFY2(h.editor<TextField>("editTCV4_1")->text().isEmpty(), round ? "hot key" : "button");
        // With the first entry empty the second is locked again, so Clear renews the greying along
        // with the texts.
        QVERIFY(!h.editor("editTCV4_2")->isEnabled());
        QCOMPARE(h.editor<SmsMemo>("memoSMSNV2")->text(), QString());
        QCOMPARE(h.editor<NumberField>("spinCAS")->text(), QString("0"));
        QVERIFY(h.editor<PairRadio>("rbVST4_1")->isChecked());
        QVERIFY(!h.editor<PairRadio>("rbVST4_2")->isChecked());
        QCOMPARE(*h.config.text("memoSMSZAP3"), std::string("kept"));
        // Clear leaves this text alone, so it is emptied by hand; otherwise the comparison with a
        // fresh configuration would fail on it.
        h.config.setText("memoSMSZAP3", "");
        // Compares the whole configuration, and so also catches fields that the checks above do
        // not name.
        QVERIFY(h.config == fresh);
    }
}

// The generated .moc code needs the full class definition before it, so its include stays at the
// end.
QTEST_MAIN(FormTest)
#include "form_test.moc"
