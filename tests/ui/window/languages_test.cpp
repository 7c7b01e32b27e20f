// The window in each of its languages: no text left untranslated (a marker
// stands in for every text the language's file lacks), and no caption,
// label or button text cut by the form's fixed geometry.

#include "ui/sheet.h"
#include "window_harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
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

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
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
