// The window in each of its languages: no text left untranslated (a marker
// stands in for every text the language's file lacks), the messages of the
// rooms below the window included, and no caption, label or button text cut
// by the form's fixed geometry.

#include "link/failure.h"
#include "ports/port_problems.h"
#include "ports/qt/open_errors.h"
#include "ui/form/form_texts.h"
#include "ui/sheet.h"
#include "window_harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace tarvel;
using namespace tarvel::test;

namespace {

constexpr const char* kMarker = "\u2039untranslated\u203a";

// Answers every text no other translator has: installed first, asked last.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!source || !*source)
            return {};
        Q_UNUSED(context);
        return QString::fromUtf8(kMarker) + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->windowTitle() << w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    return texts;
}

// The error boxes of commands that fail on a file or a port, each way the
// files and the ports tell it, and a failed transfer's messages as the window
// words them.
QStringList provokedMessages() {
    QStringList texts;
    QTemporaryDir dir;
    {
        WindowHarness h;
        h.paths.save = dir.filePath(QStringLiteral("missing-folder/dialer.tvl"));
        h.window->btnUlozitClick();
        h.paths.open = dir.filePath(QStringLiteral("nothing.tvl"));
        h.window->btnOtvoritClick();
        QFile foreign(dir.filePath(QStringLiteral("notes.tvl")));
        if (foreign.open(QIODevice::WriteOnly))
            foreign.write("[Other]\nkey=value\n");
        foreign.close();
        h.paths.open = foreign.fileName();
        h.window->btnOtvoritClick();

        const LinkError denied =
            cannotOpen("ttyUSB0", 13, "Permission denied", OpenRefusal::Other, "/dev/ttyUSB0");
        const std::vector<LinkError> refusals = {
            deviceNotFound("ttyUSB0"),
            writeError(5, "Input/output error"),
            LinkError(denied.message(),
                      permissionHint(DeviceAccess{"root", "dialout", true, false, "alice"})),
            LinkError(denied.message(),
                      permissionHint(DeviceAccess{"root", "dialout", true, true, "alice"})),
            LinkError(denied.message(),
                      permissionHint(DeviceAccess{"root", "dialout", false, false, "alice"})),
            LinkError(denied.message(), busyHint({{{10, "flock"}, {11, "sleep"}}, true, false})),
            LinkError(denied.message(), busyHint({{{612, "ModemManager"}}, true, true})),
            LinkError(denied.message(), busyHint({{}, false, true})),
            LinkError(denied.message(), busyHint({{}, false, false})),
        };
        for (const LinkError& refusal : refusals) {
            h.line.failure = refusal;
            h.window->btnNacitatClick();
        }
        for (const ShownBox& box : h.boxes.shown)
            texts << box.text;
    }
    for (const Failure& failure :
         {failures::noAnswer(), failures::recordNotConfirmed(57, 294),
          failures::sendStopped(57, 294), failures::answersStopped(120, 335),
          failures::answersOutOfStep(), failures::lineLost()})
        texts << ui::messageText(failure.message) + QStringLiteral("\n\n") +
                     ui::messageText(failure.hint);
    return texts;
}

// The lines of `texts` that carry the marker (`marked`) or lack it.
QStringList linesWhereMarker(const QStringList& texts, bool marked) {
    QStringList found;
    for (const QString& text : texts)
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.contains(QString::fromUtf8(kMarker)) == marked)
                found << line;
    return found;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void everyMessageIsTranslated_data() { everyTextIsTranslated_data(); }
    void everyMessageIsTranslated();
    void everyTextFits_data() { everyTextIsTranslated_data(); }
    void everyTextFits();
};

void LanguagesTest::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"sk", "cs", "de", "pl", "hu"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void LanguagesTest::everyTextIsTranslated() {
    QFETCH(QString, language);
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    {
        WindowHarness h;
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QStringList left;
        for (const QString& text : textsOf(h.window.get()))
            if (text.contains(QString::fromUtf8(kMarker)))
                left << text;
        const QString sheet = ui::sheetHtml(h.config, {QStringLiteral("site.tvl"), {}});
        if (sheet.contains(QString::fromUtf8(kMarker)))
            left << QStringLiteral("the sheet");
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&translation);
    QCoreApplication::removeTranslator(&marker);
}

void LanguagesTest::everyMessageIsTranslated() {
    QFETCH(QString, language);
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    // With the marker alone every line must carry it: a sentence that never
    // meets a translator would otherwise pass for translated.
    const QStringList english = provokedMessages();
    QCOMPARE(english.size(), 18);
    const QStringList unseen = linesWhereMarker(english, false);
    QVERIFY2(unseen.isEmpty(),
             qPrintable(QStringLiteral("not translatable:\n") + unseen.join(QLatin1Char('\n'))));
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    const QStringList left = linesWhereMarker(provokedMessages(), true);
    QCoreApplication::removeTranslator(&translation);
    QCoreApplication::removeTranslator(&marker);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

void LanguagesTest::everyTextFits() {
    QFETCH(QString, language);
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/tarvel_") + language));
    QCoreApplication::installTranslator(&translation);
    {
        WindowHarness h;
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QStringList cut;
        QWidget* client = h.window->findChild<QWidget*>("client");
        QVERIFY(client);
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(client))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = button->text();
            else
                continue;
            text.remove(QLatin1Char('&'));
            const int needed = w->fontMetrics().horizontalAdvance(text);
            const int room = qobject_cast<QAbstractButton*>(w)
                                 ? w->width() - (qobject_cast<QLabel*>(w) ? 0 : 4)
                                 : w->contentsRect().width();
            const int indicator = w->inherits("QRadioButton") ? 20 : 0;
            if (needed + indicator > room)
                cut << QStringLiteral("%1 \"%2\": %3 > %4")
                           .arg(w->objectName(), text)
                           .arg(needed + indicator)
                           .arg(room);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&translation);
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
