// What goes into the form's fields as a user puts it there: typing through
// the key filters, pasting through the fields' rules, the clipboard keys of
// the SMS texts, and texts loaded unfiltered, bytes above ASCII included.

#include "model/field_catalogue.h"
#include "tests/support/window_harness.h"
#include "ui/form/field_widgets.h"
#include "ui/form/number_field.h"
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
#include <QTest>
#include <QTextCursor>

using namespace tarvel;
using namespace tarvel::testing;
using ui::NumberField;
using ui::SmsMemo;
using ui::TextField;

namespace {

// Tries the field classes in turn and asks the first that fits for its text. A widget of any other
// class gives an empty string, which would pass against an expected empty text.
QString shownText(QWidget* editor) {
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        return field->text();
    if (auto* memo = qobject_cast<SmsMemo*>(editor))
        return memo->text();
    if (auto* number = qobject_cast<NumberField*>(editor))
        return number->text();
    return {};
}

// Types each character as a key press that carries it, as a keyboard does;
// QTest::keyClicks knows ASCII only.
void type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        // Qt numbers letter keys by their capital, so 'a' goes out as key 0x41 while the event's
        // text stays "a". Return has a number of its own, outside the characters, and must be
        // mapped by hand.
        const int key = c == QLatin1Char('\r') ? Qt::Key_Return : c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        // sendEvent delivers straight to the widget and returns once it is handled, so the window
        // need not be shown, and both events can live on the stack.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// QtTest calls the private slots in the order they are declared, with init() before each test and
// each data row. Every test builds its own WindowHarness, but the code page and the clipboard
// belong to the whole process, so a test that pastes must fill the clipboard first.
class FormInputTest : public QObject {
    Q_OBJECT

private slots:
    // Texts are read in windows-1252 here; tests/ui/form/code_page_form_test
    // takes the others.
    void init() { ui::TextCodePage::instance().setPage(text::CodePage::Windows1252); }

    // QtTest finds this table by its name, the test's own plus _data, and runs the test once for
    // each row. Renaming one without the other leaves the test without its rows.
    void typingGoesThroughTheFieldsFilter_data();
    void typingGoesThroughTheFieldsFilter();
    void loadedTextsAreNotFiltered();
    void pasteGoesThroughTheFieldsRules_data();
    void pasteGoesThroughTheFieldsRules();
    void everyWayInGoesThroughTheRules();
    void clipboardKeysWorkInTheSmsTexts();
    void objectCodeShowsFourDigitsOnceLeft();
    void bytesAboveAsciiAreShownAndKeptAsTheyCame();
};

// Each row names a field, the keys pressed and the text that must remain. Refused keys leave no
// gap and do not stop the ones after them: "12a+3" becomes "12+3".
void FormInputTest::typingGoesThroughTheFieldsFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("phone-keeps-digits-and-plus") << "editTCV1_1"
                                                 << "12a+3"
                                                 << "12+3";
    // The plus counts towards the limit: one sign and 13 digits make 14, and the last three of the
    // 17 keys are refused.
    QTest::newRow("phone-stops-at-14") << "editPCO_1"
                                       << "+1234567890123456"
                                       << "+1234567890123";
    QTest::newRow("sms-keeps-a-letter-of-the-code-page")
        << "memoSMSV1" << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("caf\u00e9");
    // windows-1252 has no U+010D, so its base letter c stands in. The row above has a letter the
    // page does hold, and that one stays as it is.
    QTest::newRow("sms-folds-a-letter-the-code-page-lacks")
        << "memoSMSV2" << QString::fromUtf8("Po\u010Det") << "Pocet";
    QTest::newRow("sms-drops-enter") << "memoSMSZAP2"
                                     << "a\rb"
                                     << "ab";
    QTest::newRow("sms-stops-at-158") << "memoSMSNV4" << QString(170, 'x') << QString(158, 'x');
    QTest::newRow("hex-upper-cases") << "editAKT_1"
                                     << "1f"
                                     << "1F";
    // The refused g uses up no room: 1 and a fill the two places, and B is the one that comes too
    // late.
    QTest::newRow("hex-drops-g-and-stops-at-2") << "editServisObnova"
                                                << "g1aB"
                                                << "1A";
    QTest::newRow("object-code-takes-4") << "editPCO_3"
                                         << "abcde"
                                         << "ABCD";
    QTest::newRow("number-drops-minus") << "spinCAS"
                                        << "-5"
                                        << "5";
    // The limit counts digits, not the value, so the leading zero takes one of the three places.
    QTest::newRow("number-stops-at-its-digits") << "spinCASRELE1"
                                                << "01234"
                                                << "012";
}

void FormInputTest::typingGoesThroughTheFieldsFilter() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    WindowHarness h;
    QWidget* editor = h.editor(field.toLatin1().constData());
    // A fresh number field already shows a value, such as 0 in spinCAS. Unless it is emptied
    // first, the typed digits would join that value and the rows would not hold.
    if (auto* number = qobject_cast<NumberField*>(editor))
        number->showText({});
    type(editor, keys);
    QCOMPARE(shownText(editor), shown);
    // The editor alone is not enough: the same text must have reached the configuration, which
    // holds bytes of the code page and is therefore decoded before comparing.
    QCOMPARE(ui::fromBytes(*h.config.text(field.toStdString())), shown);
}

void FormInputTest::loadedTextsAreNotFiltered() {
    WindowHarness h;
    // A command's value is shown whole, beyond the typed limit and the class.
    const std::string twenty = "12345678901234567890";
    // Twenty digits are six more than typing would let in. Setting the text on the configuration
    // also has to bring it to the editor, with no event from the user.
    h.config.setText("editTCV2_1", twenty);
    QCOMPARE(h.editor<TextField>("editTCV2_1")->text(), QString::fromStdString(twenty));
    h.config.setText("editAKT_2", "zz");
    QCOMPARE(h.editor<TextField>("editAKT_2")->text(), QString("zz"));
    // A loaded line break stays a break, shown as a single \n for the pair, whereas typing drops
    // Enter and pasting turns a break into a blank.
    h.config.setText("memoSMSV1", "two\r\nlines");
    QCOMPARE(h.editor<SmsMemo>("memoSMSV1")->text(), QString("two\nlines"));
}

// Takes the first key combination the platform binds to the action, so the tests press whatever
// paste, copy or cut is there instead of a fixed Ctrl key.
void pressKeys(QWidget* editor, QKeySequence::StandardKey key) {
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
}

// What reaches the form by Ctrl+V, field by field.
void FormInputTest::pasteGoesThroughTheFieldsRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // the cursor stands at its end
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    // The seven characters in front that a phone number refuses show that filtering comes before
    // cutting. Cutting to 14 first would leave "ABCxyz#1234567", and so only seven digits.
    const QString longMixed = "ABCxyz#1234567890+1234567890123456789";
    QCOMPARE(longMixed.size(), 37);
    QTest::newRow("phone-number-filtered-and-cut-at-14") << "editTCV1_1"
                                                         << "" << longMixed << "1234567890+123";
    // The limit holds for the whole field: four digits are there, so ten of the 13 filtered
    // characters still fit, "+421905111".
    QTest::newRow("phone-number-room-left") << "editPCO_1"
                                            << "0905"
                                            << "+421 905 111 222"
                                            << "0905+421905111";
    QTest::newRow("phone-number-line-break-and-tab-dropped") << "editTCPO_1"
                                                             << ""
                                                             << "09\r\n05\t12"
                                                             << "090512";
    QTest::newRow("code-upper-case-and-cut") << "editAKT_1"
                                             << ""
                                             << "1f g"
                                             << "1F";
    // Only the x is dropped, which leaves 01a2b; the cut to four then takes off the b.
    QTest::newRow("object-code") << "editPCO_3"
                                 << ""
                                 << "0x1a2b"
                                 << "01A2";
    // One character longer than an SMS text may be, so either of the two long lines alone would
    // overrun the limit.
    const QString line(159, QLatin1Char('a'));
    QTest::newRow("number-digits-up-to-its-own") << "spinCAS"
                                                 << ""
                                                 << "a1-2 3"
                                                 << "12";
    QTest::newRow("number-room-left") << "spinINTERVAL"
                                      << "1"
                                      << "2345"
                                      << "123";
    // "Line one" has 8 characters and the \r\n pair becomes one blank, which leaves 158 - 9 = 149
    // for the letters.
    QTest::newRow("sms-two-lines-one-line-cut-at-158")
        << "memoSMSV1"
        << ""
        << "Line one\r\n" + line + "\n" + line << "Line one " + QString(149, QLatin1Char('a'));
    // \r, \n and \t give one blank each, and \r\n together gives one, not two.
    QTest::newRow("sms-line-breaks-and-tabs-become-blanks") << "memoSMSNV2"
                                                            << "Hi"
                                                            << " a\rb\nc\td\r\ne"
                                                            << "Hi a b c d e";
    // Three outcomes in one paste: U+0001 goes without a trace, U+010D folds to c, and U+4E2D,
    // with no letter to fold to, is dropped.
    QTest::newRow("sms-code-page-letters-kept-others-folded-controls-dropped")
        << "memoSMSZAP1"
        << "" << QString::fromUtf8("caf\u00e9 \u20ac\x01!\u010D\u4E2D")
        << QString::fromUtf8("caf\u00e9 \u20ac!c");
}

void FormInputTest::pasteGoesThroughTheFieldsRules() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    const std::string name = field.toStdString();
    // toStdString gives UTF-8, which matches the code page's bytes here because the texts in the
    // "before" column are plain ASCII.
    h.config.setText(name, before.toStdString());
    QWidget* editor = h.editor(name.c_str());
    editor->setFocus();
    // The cursor is set after loading so that the paste appends. end(false) also clears any
    // selection, which the paste would otherwise replace. A number field keeps its cursor in an
    // inner line edit, hence the search for the child.
    if (auto* memo = qobject_cast<SmsMemo*>(editor))
        memo->moveCursor(QTextCursor::End);
    else if (auto* number = qobject_cast<NumberField*>(editor))
        number->findChild<QLineEdit*>()->end(false);
    else
        qobject_cast<TextField*>(editor)->end(false);
    QGuiApplication::clipboard()->setText(pasted);
    pressKeys(editor, QKeySequence::Paste);
    QCOMPARE(shownText(editor), after);
    QCOMPARE(ui::fromBytes(*h.config.text(name)), after);
}

// Context menu, drop and the memo's own paste take the same road as Ctrl+V.
void FormInputTest::everyWayInGoesThroughTheRules() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* phone = h.editor<TextField>("editTCV3_1");
    auto* memo = h.editor<SmsMemo>("memoSMSV3");

    // This text serves twice: the phone field makes "1234" of it, and the memo further down,
    // pasting from the same clipboard, "12ab 34".
    QGuiApplication::clipboard()->setText("12ab\r\n34");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                phone->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(phone, &menuEvent);
    QMenu* menu = nullptr;
    // The field opens its menu as a window of its own, so it is looked for among the top-level
    // widgets. Menus that exist but are not open are passed over by isVisible().
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            menu = m;
    QVERIFY(menu);
    QAction* paste = nullptr;
    // The action's text may go on with a tab and the shortcut, so only its start is compared.
    // Asking QLineEdit for the translation keeps the match right in other languages.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    // Triggering the action from code does not close the menu, and an open popup would hold on to
    // the input the later steps need.
    menu->close();
    QCOMPARE(QString::fromStdString(*h.config.text("editTCV3_1")), QString("1234"));

    QMimeData dropped;
    dropped.setText("5x6");
    // The drop lands near the right edge, past the end of "1234", so the filtered "56" is added
    // behind it. The event only points to the mime data, which must outlive the call.
    QDropEvent drop(QPointF(phone->width() - 2, 2), Qt::CopyAction, &dropped, Qt::LeftButton,
                    Qt::NoModifier);
    // Straight to the editor: the application passes on drops of a running drag only.
    static_cast<QObject*>(phone)->event(&drop);
    QCOMPARE(QString::fromStdString(*h.config.text("editTCV3_1")), QString("123456"));

    memo->setFocus();
    memo->paste();
    QCOMPARE(*h.config.text("memoSMSV3"), std::string("12ab 34"));
    // Its drops and middle clicks end in the same insertion as paste().
}

void FormInputTest::clipboardKeysWorkInTheSmsTexts() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* memo = h.editor<SmsMemo>("memoSMSZAP2");
    h.config.setText("memoSMSZAP2", "ARM 1234");
    memo->setFocus();
    pressKeys(memo, QKeySequence::SelectAll);
    pressKeys(memo, QKeySequence::Copy);
    // Copy is checked before Cut, since Cut fills the clipboard with the same text and would hide
    // a Copy that did nothing.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("ARM 1234"));
    pressKeys(memo, QKeySequence::Cut);
    QCOMPARE(*h.config.text("memoSMSZAP2"), std::string());
    pressKeys(memo, QKeySequence::Paste);
    // The first paste leaves the cursor behind its text, so the second one follows it instead of
    // replacing it.
    pressKeys(memo, QKeySequence::Paste);
    QCOMPARE(*h.config.text("memoSMSZAP2"), std::string("ARM 1234ARM 1234"));
}

void FormInputTest::objectCodeShowsFourDigitsOnceLeft() {
    WindowHarness h;
    h.window->show();
    // Leaving a field is noticed by its loss of focus, and focus moves between widgets only in the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    auto* code = h.editor<TextField>("editPCO_3");
    h.config.setText("editPCO_3", "7"); // as a file may hold it: kept until edited
    code->setFocus();
    // Entering and leaving without an edit must not pad the loaded "7" to four digits.
    h.editor("editPCO_1")->setFocus();
    QCOMPARE(*h.config.text("editPCO_3"), std::string("7"));
    code->setFocus();
    // With the whole text selected the first key replaces the 7; otherwise the result would be
    // made up of four digits and need no padding.
    code->selectAll();
    QTest::keyClicks(code, "12");
    QTest::keyClick(code, Qt::Key_3);
    QCOMPARE(code->text(), QString("123"));
    // While typing goes on the field shows "123"; the zero in front comes on leaving and goes to
    // the configuration too.
    h.editor("editPCO_1")->setFocus();
    QCOMPARE(code->text(), QString("0123"));
    QCOMPARE(*h.config.text("editPCO_3"), std::string("0123"));
}

void FormInputTest::bytesAboveAsciiAreShownAndKeptAsTheyCame() {
    WindowHarness h;
    std::string bytes;
    // All 128 upper bytes together still fit one SMS text, with room left for the character typed
    // at the end.
    for (int c = 128; c < 256; ++c)
        bytes.push_back(static_cast<char>(c));
    h.config.setText("memoSMSVYP1", bytes);
    h.config.setText("editPOV1_1", "\xA3\xE9\x80");
    // windows-1252: typographic marks at 0x80..0x9F, its five gaps as the C1
    // controls of their number, Latin-1 above.
    QString expected = QString::fromUtf8(
        "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D"
        "\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
        "\u0153\u009D\u017E\u0178");
    // From 0xA0 on, a windows-1252 byte and its Unicode character have the same number, so the 96
    // remaining ones can be counted up.
    for (int c = 160; c < 256; ++c)
        expected.append(QChar(c));
    QCOMPARE(h.editor<SmsMemo>("memoSMSVYP1")->text(), expected);
    QCOMPARE(h.editor<TextField>("editPOV1_1")->text(), QString::fromUtf8("\u00a3\u00e9\u20ac"));
    // Shown, never written back.
    QCOMPARE(*h.config.text("memoSMSVYP1"), bytes);
    QCOMPARE(*h.config.text("editPOV1_1"), std::string("\xA3\xE9\x80"));
    // The user's edit writes the bytes of what the editor holds.
    h.editor<SmsMemo>("memoSMSVYP1")->moveCursor(QTextCursor::End);
    // One edit encodes the whole text again, so the comparison below also proves that the five
    // gaps survive the way to characters and back.
    QTest::keyClicks(h.editor("memoSMSVYP1"), "!");
    QCOMPARE(h.config.text("memoSMSVYP1")->size(), bytes.size() + 1);
    QCOMPARE(h.config.text("memoSMSVYP1")->substr(0, 128), bytes);
}

// Supplies main() with a QApplication. The .moc file must be included after the class, because
// Q_OBJECT stands in a .cpp file here.
QTEST_MAIN(FormInputTest)
#include "form_input_test.moc"
