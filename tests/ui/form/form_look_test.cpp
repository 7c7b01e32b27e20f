// The form's font: which family the system's answers lead to, and how a text
// too wide for its box is narrowed.

#include "ui/form/form_look.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>
#include <map>

using namespace tarvel::ui;

namespace {

// Feeds made-up systems to chooseFamily and measures real text with narrowedToFit. Each made-up
// system is a callable that takes the place of the live font lookup, so one machine can play
// Windows, Wine or fontconfig; the families are tried in the order of this list. The narrowing
// tests instead take the font the running machine gives, so they compare measured widths with each
// other and hold no pixel counts of their own.
const QStringList kPreferred{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans",
                             "DejaVu Sans"};

// A system described by what it draws for each family asked; a family it
// does not describe is drawn as `standIn`.
struct System {
    // The key is the family asked for, the probe names the family drawn. The two may differ, which
    // is how an alias is described.
    std::map<QString, look::FamilyProbe> answers;
    look::FamilyProbe standIn;

    look::FamilyProbe operator()(const QString& family) const {
        const auto found = answers.find(family);
        return found == answers.end() ? standIn : found->second;
    }
};

} // namespace

// Lets a System travel through a test column. It stands outside the anonymous namespace because
// the macro specialises a Qt template.
Q_DECLARE_METATYPE(System)

class FormLookTest : public QObject {
    Q_OBJECT

private slots:
    void familyFollowsWhatTheSystemDraws_data();
    void familyFollowsWhatTheSystemDraws();
    void wideTextIsNarrowedOnlyAsFarAsNeeded();
    void narrowedTextIsNeverElided();
};

void FormLookTest::familyFollowsWhatTheSystemDraws_data() {
    QTest::addColumn<System>("system");
    QTest::addColumn<QString>("chosen");

    // Both flags are good, outline and fitting height, so its name alone, absent from kPreferred,
    // keeps it from being taken at the first question.
    const look::FamilyProbe math{"DejaVu Math TeX Gyre", true, true};
    QTest::newRow("Windows: the bitmap MS Sans Serif gives way to its outline successor")
        << System{{{"MS Sans Serif", {"MS Sans Serif", false, true}},
                   {"Microsoft Sans Serif", {"Microsoft Sans Serif", true, true}}},
                  {"Segoe UI", true, true}}
        << "Microsoft Sans Serif";
    QTest::newRow("Wine: its stand-in for missing families is passed over")
        << System{{{"DejaVu Sans", {"DejaVu Sans", true, true}}}, math} << "DejaVu Sans";
    // The answer is the name drawn, not the name asked. Liberation Sans stands earlier in the list
    // than DejaVu Sans, but the alias answers the very first question.
    QTest::newRow("fontconfig: an alias drawn as another preferred family is taken at once")
        << System{{{"MS Sans Serif", {"DejaVu Sans", true, true}},
                   {"Liberation Sans", {"Liberation Sans", true, true}}},
                  math}
        << "DejaVu Sans";
    QTest::newRow("a preferred family too tall for the edit boxes is passed over")
        << System{{{"Liberation Sans", {"Liberation Sans", true, false}},
                   {"DejaVu Sans", {"DejaVu Sans", true, true}}},
                  {"Noto Sans", true, false}}
        << "DejaVu Sans";
    QTest::newRow("no preferred family: the system's stand-in is better than nothing")
        << System{{}, {"Some Sans", true, true}} << "Some Sans";
    QTest::newRow("nothing fits the edit boxes") << System{{}, {"Huge", true, false}} << "";
}

void FormLookTest::familyFollowsWhatTheSystemDraws() {
    QFETCH(System, system);
    QFETCH(QString, chosen);
    QCOMPARE(look::chooseFamily(kPreferred, system), chosen);
}

void FormLookTest::wideTextIsNarrowedOnlyAsFarAsNeeded() {
    QFont font = look::formFont();
    font.setStretch(100);
    const QString name = "Demo dialer";
    // Rounded up so that the whole-pixel box holds the text: 61.3 gives 62, and the font must come
    // back unchanged.
    const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(name)));

    QCOMPARE(look::narrowedToFit(font, name, width), font);

    const QFont narrowed = look::narrowedToFit(font, name, width * 9 / 10);
    QVERIFY(narrowed.stretch() < 100);
    QVERIFY(QFontMetricsF(narrowed).horizontalAdvance(name) <= width * 9 / 10);
    // One step more of stretch must overflow, which proves the result is the widest that fits.
    QFont wider = narrowed;
    wider.setStretch(narrowed.stretch() + 1);
    QVERIFY2(QFontMetricsF(wider).horizontalAdvance(name) > width * 9 / 10,
             "narrower than it had to be");

    // Past the narrowest stretch the text is left to be shortened.
    QCOMPARE(look::narrowedToFit(font, name, width / 4, 60).stretch(), 60);
}

// Fitting is judged as eliding judges it, to a fraction of a pixel: a text
// that rounds to the width but is a little wider would lose its end to "...".
void FormLookTest::narrowedTextIsNeverElided() {
    QFont font = look::formFont();
    font.setStretch(100);
    QStringList faults;
    for (const QString name : {"Demo dialer", "ttyUSB10", "COM256"}) {
        const int whole = QFontMetrics(font).horizontalAdvance(name);
        for (int width = whole * 6 / 10; width <= whole + 1; ++width) {
            const QFont narrowed = look::narrowedToFit(font, name, width, 50);
            // At the floor of 50 the text may still be too wide and is rightly elided, so those
            // widths are left out.
            if (narrowed.stretch() > 50 &&
                QFontMetrics(narrowed).elidedText(name, Qt::ElideRight, width) != name)
                faults << QString("%1 in %2: %3 pixels at stretch %4")
                              .arg(name)
                              .arg(width)
                              .arg(QFontMetricsF(narrowed).horizontalAdvance(name))
                              .arg(narrowed.stretch());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(FormLookTest)
#include "form_look_test.moc"
