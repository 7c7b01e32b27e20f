// What the window says where the form, the file and the dialer could come to
// hold different values: before a send that would cut a field, after a read
// the form cannot take exactly, and for a number field at fault.

#include "app/demo_dialer.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/form/number_field.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Presses the button; a transfer dialog that opens is left to run to its end,
// bounded by a Cancel after 30 s. Whether a dialog was shown.
bool press(WindowHarness& h, const char* button, ui::ProgressDialog* dialog) {
    // Set from inside the timer below and read after click() returns. The timers can fire only
    // while click() runs an event loop, so a press that opens no dialog returns false without a
    // tick.
    bool shown = false;
    QTimer look;
    // An interval of 0 fires whenever the event loop has nothing else pending, so even a dialog
    // that closes soon is seen while it is up.
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] { shown = shown || dialog->isVisible(); });
    look.start();
    QTimer limit;
    limit.setSingleShot(true);
    // Cancelling only ends the wait: press() still returns true, so a caller that needs a finished
    // transfer checks the result itself, as with sendRecord() below.
    QObject::connect(&limit, &QTimer::timeout, [&] { dialog->btnStorno->click(); });
    limit.start(30000);
    h.window->findChild<QPushButton*>(button)->click();
    return shown;
}

// WriteOnly truncates, so writing the same path again replaces what was there. The file is closed,
// and so flushed, when QFile goes out of scope, which lets the window open it right after the
// call. A failed QVERIFY returns from this helper only; the calling test runs on, marked as
// failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Takes a std::string rather than a C string so that zero bytes inside it survive. Bytes past the
// 16th are dropped and a shorter string is padded with zeros: 4 bytes in give 12 zeros after them.
RecordData record(const std::string& bytes) {
    RecordData data{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), 16), data.begin());
    return data;
}

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void sendOfWhatTheDialerCannotTakeWholeAsksFirst();
    // Qt Test does not run a slot ending in _data as a test of its own; it fills the rows for the
    // slot of the same name, which then runs once for each row.
    void sendOfAValueNoReadCouldGiveBackIsRefusedBeforeWakingTheDialer_data();
    void sendOfAValueNoReadCouldGiveBackIsRefusedBeforeWakingTheDialer();
    void readNamesWhatTheFormCannotHoldExactly();
    void numberFieldMessageNamesTheField();
    void openOffersToMendAHiddenNumberField();
};

// Three sends through one window: declined, accepted, then declined again with one more field at
// fault. The harness keeps collecting questions over all of them, so the counts and back() below
// depend on this order.
void RoundTripTest::sendOfWhatTheDialerCannotTakeWholeAsksFirst() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.config.setText("editTCV1_1", "09051234567890123456"); // 20 digits, from a file
    h.config.setText("editAKT_2", "G1");

    // The answer stands until it is changed, and applies to each question the window asks from
    // here on.
    h.boxes.answerYes = false;
    QVERIFY(!press(h, "btnOdoslat", h.window->sendDialog()));
    QCOMPARE(h.boxes.questions.size(), std::size_t{1});
    QCOMPARE(h.boxes.questions[0].caption, ui::applicationTitle());
    QCOMPARE(h.boxes.questions[0].text,
             QString("The dialer cannot take these 2 fields whole:\n\n"
                     "Ph. num. for SMS, 1st input, 1. Num.:\n"
                     "20 characters; the dialer takes 14.\n\n"
                     "EGS, Event code - input activation, 2nd input:\n"
                     "\"G1\" is not hexadecimal; the dialer would get 0 for it.\n\n"
                     "Send anyway, with these values cut or changed?"));
    // With no event at the dialer and the line still closed, the question is shown to come before
    // the port is opened, not merely before the first record.
    QVERIFY(dialer.emulator().events().empty());
    QVERIFY(!dialer.line().isOpen());

    h.boxes.answerYes = true;
    QVERIFY(press(h, "btnOdoslat", h.window->sendDialog()));
    QCOMPARE(h.boxes.questions.size(), std::size_t{2});
    // 294 is the last record, so accepting the question leads to a whole send and not to one that
    // stops at the cut field.
    QCOMPARE(dialer.emulator().sendRecord(), 294);
    QVERIFY(h.boxes.shown.empty());
    // Sent as the records carry it: 15 of the 20 characters, the length 20.
    const RecordData number = dialer.emulator().memory().at(0x2200);
    QCOMPARE(number[0], std::uint8_t{20});
    // begin() + 1 skips the length byte. One length byte and 15 characters fill the 16 bytes of
    // the record, so the last five digits, 23456, have no place in it.
    QCOMPARE(std::string(number.begin() + 1, number.end()), std::string("090512345678901"));

    // A label with a colon of its own ("Objekt Code:") keeps just that one.
    h.boxes.answerYes = false;
    h.config.setText("editPCO_3", "12345");
    QVERIFY(!press(h, "btnOdoslat", h.window->sendDialog()));
    // The form still holds the 20 digits and the \"G1\", so this question names those fields too;
    // hence contains() on the one entry and not a comparison of the whole text.
    QVERIFY(h.boxes.questions.back().text.contains(
        "Central security control console, Objekt Code:\n5 characters"));
    QVERIFY(!h.boxes.questions.back().text.contains("::"));
}

// Each row holds one value that is refused, and the message expected for it. The values are byte
// arrays because one of them has a zero byte in the middle.
void RoundTripTest::sendOfAValueNoReadCouldGiveBackIsRefusedBeforeWakingTheDialer_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("said"); // the box's text from the field's caption on
    QTest::newRow("letters in a phone number")
        << "editTCV1_1" << QByteArray("09AB12")
        << "Ph. num. for SMS, 1st input, 1. Num.:\n\"A\" is not a phone number's character "
           "(0-9, +, *, #): no read of the dialer could be confirmed.";
    // The length of 9 is given because the literal would otherwise end at its zero byte, leaving
    // just \"Door\". The message counts characters from 1, so the byte after those four letters is
    // character 5.
    QTest::newRow("a zero character in a text")
        << "memoSMSV2" << QByteArray("Door\0open", 9)
        << "Text SMS when input, activated, 2nd input:\ncharacter 5 is the control character "
           "0x00, which a text cannot hold: no read of the dialer could be confirmed.";
    // The tab is refused like the zero character, but its message ends after \"cannot hold\" and
    // makes no mention of a read that could not be confirmed.
    QTest::newRow("a tab in a text")
        << "memoSMSNV1" << QByteArray("Door\topen")
        << "Text SMS when input, deactivated, 1st input:\ncharacter 5 is the control character "
           "0x09, which a text cannot hold.";
}

// Refused outright, with the field in the window's words: no question, no
// byte written to the line; a value that would only be cut is not asked about
// before the refused one is corrected.
void RoundTripTest::sendOfAValueNoReadCouldGiveBackIsRefusedBeforeWakingTheDialer() {
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    QFETCH(QString, said);
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    // QByteArray::toStdString() copies by size and not up to the first zero, so the row with the
    // zero character reaches the form with all 9 bytes.
    h.config.setText(field.toStdString(), value.toStdString());
    h.config.setText("editAKT_2", "G1"); // would be asked about
    // Yes is the answer that would let a send go on. Were the value merely asked about, the
    // transfer dialog would open and press() would return true.
    h.boxes.answerYes = true;
    QVERIFY(!press(h, "btnOdoslat", h.window->sendDialog()));
    QVERIFY2(h.boxes.questions.empty(), "nothing to ask: the send is refused");
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    // The whole text is compared, so a second field in it, such as editAKT_2 with its \"G1\",
    // would fail the test.
    QCOMPARE(h.boxes.shown[0].text,
             "Nothing was sent: the dialer could not give back this value as it stands.\n\n" +
                 said + "\n\nCorrect and send again.");
    QVERIFY(dialer.emulator().events().empty());
    QVERIFY(!dialer.line().isOpen());
}

void RoundTripTest::readNamesWhatTheFormCannotHoldExactly() {
    app::DemoDialer dialer;
    // The first byte is the length: 4 + 2 + 4 = 10, or 0x0A. The literal is split after it because
    // a hex escape takes every hex digit that follows, and the F of \"Fire\" is one.
    dialer.emulator().memory().store(0x6000, record("\x0A"
                                                    "Fire\r\nDoor"));
    // The explicit length keeps the three leading zeros. Without it the string would be empty and
    // the record all zeros, with no 0x1E in its fourth byte.
    dialer.emulator().memory().store(0x7300, record(std::string("\0\0\0\x1E", 4)));
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    QVERIFY(press(h, "btnNacitat", h.window->readDialog()));
    QVERIFY(h.boxes.shown.empty());
    // The carriage return and the line feed together become one blank, so the 10 characters in the
    // dialer are 9 in the form.
    QCOMPARE(*h.config.text("memoSMSV1"), std::string("Fire Door"));
    // Exactly one warning, and its text speaks of one value: the record stored at 0x7300 adds
    // nothing to the list. The read itself succeeded, which is why the message is a warning and
    // shown stays empty.
    QCOMPARE(h.boxes.warnings.size(), std::size_t{1});
    QCOMPARE(h.boxes.warnings[0].text,
             QString("The configuration was read, but the form cannot hold one value exactly "
                     "as the dialer does:\n\n"
                     "Text SMS when input, activated, 1st input:\n"
                     "a line break became a blank."));
}

// A field the user can see is refused with a message that names it, and no offer to change it. The
// hidden field in the next test gets a question instead, since the user has no way to correct it
// on the form.
void RoundTripTest::numberFieldMessageNamesTheField() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.config.setText("spinCAS", "");
    QVERIFY(!press(h, "btnOdoslat", h.window->sendDialog()));
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QCOMPARE(h.boxes.shown[0].text, QString("'' is not a valid integer value.\n"
                                            "Ph. numbers for status SMS, Time\n\n"
                                            "Correct the field and send again."));
    QVERIFY2(h.boxes.questions.empty(), "a field on the form is mended there");
    QVERIFY(dialer.emulator().events().empty());
}

void RoundTripTest::openOffersToMendAHiddenNumberField() {
    QTemporaryDir dir;
    const QString path = dir.filePath("credit.tvl");
    // entry is the line written to the file, answer the reply to the offer, and after what the
    // form holds once the file is open. Accepted, 12 comes down to the upper limit 9, while -4 and
    // a missing number become 0. Declined, 12 stays. A 5 is within 0 to 9 and is left as it is.
    const struct {
        QByteArray entry;
        bool answer;
        std::string after;
    } cases[] = {
        {"spinKREDIT=12", true, "9"},   {"spinKREDIT=", true, "0"},  {"spinKREDIT=-4", true, "0"},
        {"spinKREDIT=12", false, "12"}, {"spinKREDIT=5", true, "5"},
    };
    // A new dialer and window for each case, so the counts of questions and messages start from
    // zero each time.
    for (const auto& c : cases) {
        app::DemoDialer dialer;
        WindowHarness h(&dialer.line(), {app::demoPortEntry()});
        writeFile(path, "[KREDIT]\r\n" + c.entry + "\r\n");
        h.paths.open = path;
        h.boxes.answerYes = c.answer;
        h.window->findChild<QPushButton*>("btnOtvorit")->click();
        QCOMPARE(*h.config.text("spinKREDIT"), c.after);
        // The row with 5 is the one valid entry, so opening it must ask nothing and there is no
        // more to check.
        if (c.after == "5") {
            QVERIFY(h.boxes.questions.empty());
            continue;
        }
        QCOMPARE(h.boxes.questions.size(), std::size_t{1});
        QVERIFY2(h.boxes.questions[0].text.contains(
                     "(hidden field spinKREDIT)\n\nThis field is not on the form"),
                 qPrintable(h.boxes.questions[0].text));
        // An accepted offer has mended the field, so just the declined row goes on to the send.
        if (c.answer)
            continue;
        // Refused at Open: Send asks again, and names the field when refused again.
        QVERIFY(!press(h, "btnOdoslat", h.window->sendDialog()));
        // One question from Open and one from Send. answerYes is still false, so the second is
        // declined too, and that leads to the message checked next.
        QCOMPARE(h.boxes.questions.size(), std::size_t{2});
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].text,
                 QString("'12' is out of range for \"Warnung auf\" (0 to 9)\n"
                         "Ph. numbers for status SMS, Warnung auf den Kredit unter (hidden field "
                         "spinKREDIT)\n\nCorrect the field and send again."));
        QVERIFY(dialer.emulator().events().empty());
    }
}

QTEST_MAIN(RoundTripTest)
#include "round_trip_test.moc"
