// The form in the installer's code page: what typing, pasting and dropping
// store, the notice of what was changed, the Settings menu's choice, and that
// every byte a file brings survives an edit in every code page.

#include "tests/support/window_harness.h"
#include "ui/form/field_widgets.h"
#include "ui/form/number_field.h"
#include "ui/form/text_bytes.h"
#include "ui/window/settings_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace tarvel;
using namespace tarvel::testing;
using tarvel::text::CodePage;
using tarvel::ui::SmsMemo;
using tarvel::ui::TextCodePage;

// Lets the enum travel in a QVariant, which the test data table needs for its CodePage column.
Q_DECLARE_METATYPE(tarvel::text::CodePage)

namespace {

// A key press that carries the character, as a keyboard sends it.
void sendCharacter(QWidget* widget, const QString& c) {
    // The key code is 0, so a handler can go only by the text carried. This lets a test send
    // letters that have no Qt key of their own.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
    QCoreApplication::sendEvent(widget, &press);
}

// Sends one press for each UTF-16 unit, so a character outside the basic plane would arrive as two
// halves. The texts used here have none.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        sendCharacter(widget, QString(c));
}

} // namespace

// Follows text in both directions: from keys, clipboard and drops into stored bytes, and from
// stored bytes back to letters. The code page is one shared setting for the whole process, so each
// test sets or relies on it before building its window.
class CodePageFormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a page chosen by one does
    // not carry over into the next.
    void init() { TextCodePage::instance().setPage(CodePage::Windows1252); }

    void pastedTextIsStoredInTheCodePage_data();
    void pastedTextIsStoredInTheCodePage();
    void typedLettersTheCodePageLacksBecomeTheirPlainLetter();
    void droppedTextTakesTheSameRoad();
    void anotherCodePageShowsTheSameBytesAsItsLetters();
    void everyByteSurvivesAnEditInEveryCodePage();
    void theSettingsMenuChoosesAndRemembersTheCodePage();
    void numberFieldsTakePlainDigitsInEveryLanguage();
};

// Each row gives the pasted text, what the field then shows, the bytes stored and the notice. An
// empty notice means that nothing had to be changed.
void CodePageFormTest::pastedTextIsStoredInTheCodePage_data() {
    QTest::addColumn<CodePage>("page");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notice");
    const QString fire = QString::fromUtf8("Po\u017Eiar v kuchyni \u0161\u010D\u0165 \u20AC");
    QTest::newRow("central-european-holds-every-letter")
        << CodePage::Windows1250 << fire << fire
        << QByteArray("Po\x9E"
                      "iar v kuchyni \x9A\xE8\x9D \x80")
        << QString();
    // Of the special letters only č and ť are folded, as windows-1252 has ž, š and the euro sign.
    // The byte literal is split before "ct" because c is a hex digit and would be read as part of
    // the \x9A escape.
    QTest::newRow("western-folds-what-it-lacks")
        << CodePage::Windows1252 << fire
        << QString::fromUtf8("Po\u017Eiar v kuchyni \u0161ct \u20AC")
        << QByteArray("Po\x9E"
                      "iar v kuchyni \x9A"
                      "ct \x80")
        << QString::fromUtf8("Not in windows-1252: \u010D \u2192 c, \u0165 \u2192 t");
    // The Chinese character has no plain letter to become, so it vanishes and the notice says so,
    // while ß stays as the byte DF.
    QTest::newRow("what-has-no-plain-letter-is-left-out")
        << CodePage::Windows1250 << QString::fromUtf8("a\u4E2Db\u00DF")
        << QString::fromUtf8("ab\u00DF") << QByteArray("ab\xDF")
        << QString::fromUtf8("Not in windows-1250: left out: \u4E2D");
    QTest::newRow("cyrillic") << CodePage::Windows1251
                              << QString::fromUtf8("\u041F\u043E\u0436\u0430\u0440 \u010D")
                              << QString::fromUtf8("\u041F\u043E\u0436\u0430\u0440 c")
                              << QByteArray("\xCF\xEE\xE6\xE0\xF0 c")
                              << QString::fromUtf8("Not in windows-1251: \u010D \u2192 c");
}

// Pastes by the keyboard shortcut, so the text takes the widget's own paste handling and not a
// setter. Shown text, stored bytes and notice are checked apart, since any one could be right
// without the others.
void CodePageFormTest::pastedTextIsStoredInTheCodePage() {
    QFETCH(CodePage, page);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notice);
    TextCodePage::instance().setPage(page);
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* memo = h.editor<SmsMemo>("memoSMSV1");
    memo->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(memo, QKeySequence::Paste);
    QCOMPARE(memo->text(), shown);
    QCOMPARE(QByteArray::fromStdString(*h.config.text("memoSMSV1")), bytes);
    QCOMPARE(memo->property("entryNotice").toString(), notice);
}

// Runs in windows-1252, set by init. The notice belongs to the last key alone: it is empty again
// after è, which the page holds, and returns when ť is folded.
void CodePageFormTest::typedLettersTheCodePageLacksBecomeTheirPlainLetter() {
    WindowHarness h;
    auto* memo = h.editor<SmsMemo>("memoSMSNV1");
    typeText(memo, "Po");
    sendCharacter(memo, QString::fromUtf8("\u010D")); // č: windows-1252 has none
    typeText(memo, "et");
    sendCharacter(memo, QString::fromUtf8("\u00E8")); // è: it has
    QCOMPARE(memo->text(), QString::fromUtf8("Pocet\u00E8"));
    // One byte for each character shown: è is stored as E8 and not as a two-byte UTF-8 sequence.
    QCOMPARE(*h.config.text("memoSMSNV1"), std::string("Pocet\xE8"));
    QCOMPARE(memo->property("entryNotice").toString(),
             QString()); // the last key needed no change
    sendCharacter(memo, QString::fromUtf8("\u0165"));
    QCOMPARE(memo->property("entryNotice").toString(),
             QString::fromUtf8("Not in windows-1252: \u0165 \u2192 t"));

    // Phone numbers keep their filter: no letter gets in, folded or not.
    auto* phone = h.editor<ui::TextField>("editTCV1_1");
    sendCharacter(phone, QString::fromUtf8("\u00B9")); // superscript one
    sendCharacter(phone, QString::fromUtf8("\u0661")); // an Arabic-Indic one
    sendCharacter(phone, "1");
    // Folding the superscript would give "11", and a filter resting on QChar::isDigit would let
    // the Arabic-Indic digit in, since Unicode counts it as a decimal digit.
    QCOMPARE(phone->text(), QString("1"));
}

// Plays a drag by hand with an enter event and then the drop. Both go to the viewport, because a
// scrolling text widget receives its mouse and drag events there.
void CodePageFormTest::droppedTextTakesTheSameRoad() {
    TextCodePage::instance().setPage(CodePage::Windows1252);
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* memo = h.editor<SmsMemo>("memoSMSV2");
    // Only pointed to by the events, so it has to outlive both of them.
    QMimeData data;
    data.setText(QString::fromUtf8("\u0159\u00E9"));
    const QPoint at = memo->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo->viewport(), &drop);
    QCOMPARE(memo->text(), QString::fromUtf8("r\u00E9"));
    QCOMPARE(memo->property("entryNotice").toString(),
             QString::fromUtf8("Not in windows-1252: \u0159 \u2192 r"));
}

// Stores bytes once and reads them under two pages. E8 turns from č to è and BE from ľ to ¾, while
// 9E, 9A and F4 mean the same letter in both.
void CodePageFormTest::anotherCodePageShowsTheSameBytesAsItsLetters() {
    TextCodePage::instance().setPage(CodePage::Windows1250);
    WindowHarness h;
    const std::string bytes = "Po\xE8"
                              "et: \xE8 \x9D \x9E \x9A \xBE \xF4";
    h.config.setText("memoSMSV3", bytes);
    h.config.setText("editAKT_1", "\xE8");
    QCOMPARE(h.editor<SmsMemo>("memoSMSV3")->text(),
             QString::fromUtf8("Po\u010Det: \u010D \u0165 \u017E \u0161 \u013E \u00F4"));
    // Changed while the window is open, so the fields already filled must redraw themselves from
    // the bytes held.
    TextCodePage::instance().setPage(CodePage::Windows1252);
    QCOMPARE(h.editor<SmsMemo>("memoSMSV3")->text(),
             QString::fromUtf8("Po\u00E8et: \u00E8 \u009D \u017E \u0161 \u00BE \u00F4"));
    // The single-line field must follow the change as well as the memo.
    QCOMPARE(h.editor<ui::TextField>("editAKT_1")->text(), QString::fromUtf8("\u00E8"));
    QCOMPARE(*h.config.text("memoSMSV3"), bytes); // shown, never written back
}

void CodePageFormTest::everyByteSurvivesAnEditInEveryCodePage() {
    // Two halves, each within the text's typed limit so that one more key is taken.
    std::string low;
    std::string high;
    // Begins at 32 to leave out the control characters. Splitting at 144 gives two halves of 112
    // bytes each, 32 to 143 and 144 to 255.
    for (int c = 32; c < 256; ++c)
        (c < 144 ? low : high).push_back(static_cast<char>(c));
    for (CodePage page : text::kCodePages) {
        TextCodePage::instance().setPage(page);
        WindowHarness h;
        for (const std::string& bytes : {low, high}) {
            h.config.setText("memoSMSVYP1", bytes);
            auto* memo = h.editor<SmsMemo>("memoSMSVYP1");
            // Puts the new character last, so the expected result is simply the old bytes with "!"
            // after them.
            memo->moveCursor(QTextCursor::End);
            QTest::keyClicks(memo, "!"); // the edit writes back every character
            // Includes bytes to which a page assigns no letter, such as 9D in windows-1252. These
            // must come back from the shown text unchanged.
            QCOMPARE(*h.config.text("memoSMSVYP1"), bytes + "!");
        }
    }
}

// Goes through a full round: a stored choice is taken up at start, the menu changes it, and a
// second window starts with the new one. The settings live in a temporary directory, so the user's
// own are not touched.
void CodePageFormTest::theSettingsMenuChoosesAndRemembersTheCodePage() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue(ui::SettingsCommands::kCodePageKey, "windows-1250");
    {
        WindowHarness h(nullptr, kTwoPorts, &settings);
        // init had set windows-1252, so this page can only have come from the settings.
        QCOMPARE(TextCodePage::instance().page(), CodePage::Windows1250);
        auto* central = h.window->findChild<QAction*>("actionCodePage1250");
        auto* western = h.window->findChild<QAction*>("actionCodePage1252");
        QVERIFY(central && western);
        QVERIFY(central->isChecked());
        QCOMPARE(central->text(), QString("windows-1250 (Central European)"));
        h.config.setText("memoSMSV1", "\xE8");
        western->trigger();
        QVERIFY(western->isChecked() && !central->isChecked());
        // The byte E8 stays as it was and is now read as è, so the menu action has also redrawn
        // the open form.
        QCOMPARE(h.editor<SmsMemo>("memoSMSV1")->text(), QString::fromUtf8("\u00E8"));
        QCOMPARE(settings.value(ui::SettingsCommands::kCodePageKey).toString(),
                 QString("windows-1252"));
    }
    // Moves the shared page away from the expected one. Without this the last check would pass on
    // what the first window left behind.
    TextCodePage::instance().setPage(CodePage::Windows1250);
    WindowHarness again(nullptr, kTwoPorts, &settings);
    QCOMPARE(TextCodePage::instance().page(), CodePage::Windows1252);
}

void CodePageFormTest::numberFieldsTakePlainDigitsInEveryLanguage() {
    // German reads "1.234" as 1234 and Polish "1 234": a number field reads neither.
    for (const QLocale::Language language : {QLocale::German, QLocale::Polish, QLocale::Slovak}) {
        // Set before the window is built, so its widgets are created under this language.
        QLocale::setDefault(QLocale(language));
        WindowHarness h;
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        auto* number = h.editor<ui::NumberField>("spinCASRELE1");
        number->showText({});
        number->setFocus();
        typeText(number, QString::fromUtf8("1.2, 3"));
        // The point, comma and space are dropped and the digits joined, whatever they mean in the
        // language set.
        QCOMPARE(number->text(), QString("123"));
        // Empties the field, so that the pasted digits do not join those typed before.
        number->showText({});
        QGuiApplication::clipboard()->setText(QString::fromUtf8("2.5 4"));
        QTest::keySequence(number, QKeySequence::Paste);
        QCOMPARE(number->text(), QString("254"));
        QCOMPARE(*h.config.text("spinCASRELE1"), std::string("254"));
    }
    // The default locale holds for the whole process, so it is put back for whatever runs next.
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(CodePageFormTest)
#include "code_page_form_test.moc"
