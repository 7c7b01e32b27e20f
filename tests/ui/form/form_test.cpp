// The form as a user meets it: one editor per field with the catalogue's
// names, labels and hints; typing through the key filters; the lists greying
// as entries fill and empty; the number fields; the radio pairs; Clear.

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

QString shownText(QWidget* editor) {
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        return field->text();
    if (auto* memo = qobject_cast<SmsMemo*>(editor))
        return memo->text();
    if (auto* number = qobject_cast<NumberField*>(editor))
        return number->text();
    return {};
}

void clickStep(NumberField* field, QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = field->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = field->hasFrame();
    const QRect rect = field->style()->subControlRect(QStyle::CC_SpinBox, &option, button, field);
    QTest::mouseClick(field, Qt::LeftButton, {}, rect.center());
}

// Types each character as a key press that carries it, as a keyboard does;
// QTest::keyClicks knows ASCII only.
void type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const int key = c == QLatin1Char('\r') ? Qt::Key_Return : c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    // Texts are read in windows-1252 here; tests/ui/form/code_page_form_test
    // takes the others.
    void init() { ui::TextCodePage::instance().setPage(text::CodePage::Windows1252); }

    void everyFieldHasOneEditorOfItsName();
    void labelsHintsAndPagesComeFromTheCatalogue();
    void groupsSitAtTheirRectangles();

    void typingGoesThroughTheFieldsFilter_data();
    void typingGoesThroughTheFieldsFilter();
    void loadedTextsAreNotFiltered();
    void pasteGoesThroughTheFieldsRules_data();
    void pasteGoesThroughTheFieldsRules();
    void everyWayInGoesThroughTheRules();
    void clipboardKeysWorkInTheSmsTexts();
    void objectCodeShowsFourDigitsOnceLeft();
    void bytesAboveAsciiAreShownAndKeptAsTheyCame();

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
    for (FieldId id = 0; id < fields.size(); ++id) {
        const QString name = QString::fromStdString(fields[id].name);
        const auto found = h.window->findChildren<QWidget*>(name);
        QVERIFY2(found.size() == 1, qPrintable(name));
        QCOMPARE(found.front(), h.window->form().fields[id]);
        QWidget* editor = found.front();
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
        QCOMPARE(editor->isHidden(), f.hidden);
        if (f.hidden)
            QVERIFY2(!editor->isEnabled(), qPrintable(name));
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
    QCOMPARE(captions,
             (QStringList{"Input type" + QString(32, ' '), "Event code - input activation  ",
                          "Event code - input deactivation", " Service codes" + QString(27, ' ')}));
    QCOMPARE(egs->page(3)->toolTip(),
             QString("Power failure codes, restoration of power and automatic test of connection"));
    auto* inner = h.window->findChild<PageControl*>("PageControl_InputType");
    captions.clear();
    for (int i = 0; i < inner->count(); ++i)
        captions << inner->caption(i);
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
    QCOMPARE(client->mapTo(h.window.get(), QPoint(0, 0)), QPoint(0, bar->height()));
    QCOMPARE(h.window->size(), QSize(788, 534 + bar->height()));
}

void FormTest::typingGoesThroughTheFieldsFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("phone-keeps-digits-and-plus") << "editTCV1_1"
                                                 << "12a+3"
                                                 << "12+3";
    QTest::newRow("phone-stops-at-14") << "editPCO_1"
                                       << "+1234567890123456"
                                       << "+1234567890123";
    QTest::newRow("sms-keeps-a-letter-of-the-code-page")
        << "memoSMSV1" << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("sms-folds-a-letter-the-code-page-lacks")
        << "memoSMSV2" << QString::fromUtf8("Po\u010Det") << "Pocet";
    QTest::newRow("sms-drops-enter") << "memoSMSZAP2"
                                     << "a\rb"
                                     << "ab";
    QTest::newRow("sms-stops-at-158") << "memoSMSNV4" << QString(170, 'x') << QString(158, 'x');
    QTest::newRow("hex-upper-cases") << "editAKT_1"
                                     << "1f"
                                     << "1F";
    QTest::newRow("hex-drops-g-and-stops-at-2") << "editServisObnova"
                                                << "g1aB"
                                                << "1A";
    QTest::newRow("object-code-takes-4") << "editPCO_3"
                                         << "abcde"
                                         << "ABCD";
    QTest::newRow("number-drops-minus") << "spinCAS"
                                        << "-5"
                                        << "5";
    QTest::newRow("number-stops-at-its-digits") << "spinCASRELE1"
                                                << "01234"
                                                << "012";
}

void FormTest::typingGoesThroughTheFieldsFilter() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    WindowHarness h;
    QWidget* editor = h.editor(field.toLatin1().constData());
    if (auto* number = qobject_cast<NumberField*>(editor))
        number->showText({});
    type(editor, keys);
    QCOMPARE(shownText(editor), shown);
    QCOMPARE(ui::fromBytes(*h.config.text(field.toStdString())), shown);
}

void FormTest::loadedTextsAreNotFiltered() {
    WindowHarness h;
    // A command's value is shown whole, beyond the typed limit and the class.
    const std::string twenty = "12345678901234567890";
    h.config.setText("editTCV2_1", twenty);
    QCOMPARE(h.editor<TextField>("editTCV2_1")->text(), QString::fromStdString(twenty));
    h.config.setText("editAKT_2", "zz");
    QCOMPARE(h.editor<TextField>("editAKT_2")->text(), QString("zz"));
    h.config.setText("memoSMSV1", "two\r\nlines");
    QCOMPARE(h.editor<SmsMemo>("memoSMSV1")->text(), QString("two\nlines"));
}

void pressKeys(QWidget* editor, QKeySequence::StandardKey key) {
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
}

// What reaches the form by Ctrl+V, field by field.
void FormTest::pasteGoesThroughTheFieldsRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // the cursor stands at its end
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    const QString longMixed = "ABCxyz#1234567890+1234567890123456789";
    QCOMPARE(longMixed.size(), 37);
    QTest::newRow("phone-number-filtered-and-cut-at-14") << "editTCV1_1"
                                                         << "" << longMixed << "1234567890+123";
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
    QTest::newRow("object-code") << "editPCO_3"
                                 << ""
                                 << "0x1a2b"
                                 << "01A2";
    const QString line(159, QLatin1Char('a'));
    QTest::newRow("number-digits-up-to-its-own") << "spinCAS"
                                                 << ""
                                                 << "a1-2 3"
                                                 << "12";
    QTest::newRow("number-room-left") << "spinINTERVAL"
                                      << "1"
                                      << "2345"
                                      << "123";
    QTest::newRow("sms-two-lines-one-line-cut-at-158")
        << "memoSMSV1"
        << ""
        << "Line one\r\n" + line + "\n" + line << "Line one " + QString(149, QLatin1Char('a'));
    QTest::newRow("sms-line-breaks-and-tabs-become-blanks") << "memoSMSNV2"
                                                            << "Hi"
                                                            << " a\rb\nc\td\r\ne"
                                                            << "Hi a b c d e";
    QTest::newRow("sms-code-page-letters-kept-others-folded-controls-dropped")
        << "memoSMSZAP1"
        << "" << QString::fromUtf8("caf\u00e9 \u20ac\x01!\u010D\u4E2D")
        << QString::fromUtf8("caf\u00e9 \u20ac!c");
}

void FormTest::pasteGoesThroughTheFieldsRules() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    const std::string name = field.toStdString();
    h.config.setText(name, before.toStdString());
    QWidget* editor = h.editor(name.c_str());
    editor->setFocus();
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
void FormTest::everyWayInGoesThroughTheRules() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* phone = h.editor<TextField>("editTCV3_1");
    auto* memo = h.editor<SmsMemo>("memoSMSV3");

    QGuiApplication::clipboard()->setText("12ab\r\n34");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                phone->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(phone, &menuEvent);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            menu = m;
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(QString::fromStdString(*h.config.text("editTCV3_1")), QString("1234"));

    QMimeData dropped;
    dropped.setText("5x6");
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

void FormTest::clipboardKeysWorkInTheSmsTexts() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    auto* memo = h.editor<SmsMemo>("memoSMSZAP2");
    h.config.setText("memoSMSZAP2", "ARM 1234");
    memo->setFocus();
    pressKeys(memo, QKeySequence::SelectAll);
    pressKeys(memo, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("ARM 1234"));
    pressKeys(memo, QKeySequence::Cut);
    QCOMPARE(*h.config.text("memoSMSZAP2"), std::string());
    pressKeys(memo, QKeySequence::Paste);
    pressKeys(memo, QKeySequence::Paste);
    QCOMPARE(*h.config.text("memoSMSZAP2"), std::string("ARM 1234ARM 1234"));
}

void FormTest::objectCodeShowsFourDigitsOnceLeft() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    auto* code = h.editor<TextField>("editPCO_3");
    h.config.setText("editPCO_3", "7"); // as a file may hold it: kept until edited
    code->setFocus();
    h.editor("editPCO_1")->setFocus();
    QCOMPARE(*h.config.text("editPCO_3"), std::string("7"));
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, "12");
    QTest::keyClick(code, Qt::Key_3);
    QCOMPARE(code->text(), QString("123"));
    h.editor("editPCO_1")->setFocus();
    QCOMPARE(code->text(), QString("0123"));
    QCOMPARE(*h.config.text("editPCO_3"), std::string("0123"));
}

void FormTest::bytesAboveAsciiAreShownAndKeptAsTheyCame() {
    WindowHarness h;
    std::string bytes;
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
    for (int c = 160; c < 256; ++c)
        expected.append(QChar(c));
    QCOMPARE(h.editor<SmsMemo>("memoSMSVYP1")->text(), expected);
    QCOMPARE(h.editor<TextField>("editPOV1_1")->text(), QString::fromUtf8("\u00a3\u00e9\u20ac"));
    // Shown, never written back.
    QCOMPARE(*h.config.text("memoSMSVYP1"), bytes);
    QCOMPARE(*h.config.text("editPOV1_1"), std::string("\xA3\xE9\x80"));
    // The user's edit writes the bytes of what the editor holds.
    h.editor<SmsMemo>("memoSMSVYP1")->moveCursor(QTextCursor::End);
    QTest::keyClicks(h.editor("memoSMSVYP1"), "!");
    QCOMPARE(h.config.text("memoSMSVYP1")->size(), bytes.size() + 1);
    QCOMPARE(h.config.text("memoSMSVYP1")->substr(0, 128), bytes);
}

void FormTest::listEntriesGreyAndLockAsTheModelSays() {
    WindowHarness h;
    auto entry = [&](int n) {
        return h.editor<TextField>(catalogue::fieldName("editPZS", 2, n).c_str());
    };
    auto enabled = [&] {
        QString flags;
        for (int n = 1; n <= 8; ++n)
            flags += entry(n)->isEnabled() ? '1' : '0';
        return flags;
    };
    QCOMPARE(enabled(), QString("10000000"));
    QTest::keyClicks(entry(1), "1");
    QCOMPARE(enabled(), QString("11000000"));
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
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QWidget* locked = h.editor("editTCZSSMS_2");
    QVERIFY(!locked->isEnabled());
    locked->setFocus();
    QVERIFY(!locked->hasFocus());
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
    QTest::keyClicks(interval, "-");
    QTest::keyClick(interval, Qt::Key_Return);
    QCOMPARE(refused.count(), 2);
    QTest::keyClicks(interval, "999");
    // Held as typed until the field is left; a command meanwhile reads it.
    QCOMPARE(*h.config.text("spinINTERVAL"), std::string("999"));
    h.editor("spinCAS")->setFocus();
    QCOMPARE(interval->text(), QString("180"));
    QCOMPARE(*h.config.text("spinINTERVAL"), std::string("180"));

    // Up and Down step within 0..maximum; an empty field counts as 0.
    auto* hour = h.editor<NumberField>("spinCAS");
    QTest::keyClick(hour, Qt::Key_Down);
    QCOMPARE(hour->text(), QString("0"));
    hour->showText("22");
    QTest::keyClick(hour, Qt::Key_Up);
    QTest::keyClick(hour, Qt::Key_Up);
    QCOMPARE(hour->text(), QString("23"));
    QCOMPARE(*h.config.text("spinCAS"), std::string("23"));
    h.config.setText("spinCAS", "");
    QTest::keyClick(hour, Qt::Key_Up);
    QCOMPARE(*h.config.text("spinCAS"), std::string("1"));

    // Leaving keeps leading zeros and the empty text.
    hour->showText("007");
    h.editor("spinCASRELE1")->setFocus();
    QCOMPARE(hour->text(), QString("007"));
    QCOMPARE(refused.count(), 2);
}

void FormTest::numberFieldButtonsStepWithinRange() {
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    auto* relay = h.editor<NumberField>("spinCASRELE1");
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
    const Configuration fresh;
    for (int round = 0; round < 2; ++round) {
        QTest::keyClicks(h.editor("editTCV4_1"), "123");
        QTest::keyClicks(h.editor("editTCV4_2"), "456");
        QTest::keyClicks(h.editor("memoSMSNV2"), "Door");
        h.editor<PairRadio>("rbVST4_2")->click();
        h.editor<NumberField>("spinCAS")->showText({});
        emit h.editor<NumberField>("spinCAS")->edited({});
        h.config.setText("memoSMSZAP3", "kept");
        if (round == 0) {
            h.window->findChild<QPushButton*>("btnVycistit")->click();
        } else {
            h.editor("editTCV4_2")->setFocus();
            QSignalSpy clicked(h.window->findChild<QPushButton*>("btnVycistit"),
                               &QPushButton::clicked);
            QTest::keyClick(h.editor("editTCV4_2"), Qt::Key_L, Qt::AltModifier);
            QVERIFY(clicked.wait(2000)); // a hot key clicks as the mouse does, a moment later
        }
        QVERIFY2(h.editor<TextField>("editTCV4_1")->text().isEmpty(), round ? "hot key" : "button");
        QVERIFY(!h.editor("editTCV4_2")->isEnabled());
        QCOMPARE(h.editor<SmsMemo>("memoSMSNV2")->text(), QString());
        QCOMPARE(h.editor<NumberField>("spinCAS")->text(), QString("0"));
        QVERIFY(h.editor<PairRadio>("rbVST4_1")->isChecked());
        QVERIFY(!h.editor<PairRadio>("rbVST4_2")->isChecked());
        QCOMPARE(*h.config.text("memoSMSZAP3"), std::string("kept"));
        h.config.setText("memoSMSZAP3", "");
        QVERIFY(h.config == fresh);
    }
}

QTEST_MAIN(FormTest)
#include "form_test.moc"
