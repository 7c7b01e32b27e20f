// Window titles end with the program's name after the main window's one
// separator: the titles the window system would complete itself are
// completed first, the main window's and the Sites window's own stay as they
// are, in English and in Slovak.

#include "sites/site_library.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/list_choice.h"
#include "ui/dialogs/screen_room.h"
#include "ui/sites_window.h"
#include "ui/window/uHlavny.h"
#include "ui/window/window_titles.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace tarvel;
using namespace tarvel::testing;

class WindowTitlesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titlesEndWithTheProgramsNameAfterOneSeparator_data();
    void titlesEndWithTheProgramsNameAfterOneSeparator();
    void theMainAndSitesWindowsKeepTheirOwn();
    void aChoiceFromAListShowsItsTitleWhole_data();
    void aChoiceFromAListShowsItsTitleWhole();

private:
    ui::ProgramNameInTitles titles_;
};

void WindowTitlesTest::init() {
    QGuiApplication::setApplicationDisplayName("Programmer for Tarvel");
    qApp->installEventFilter(&titles_);
}

void WindowTitlesTest::cleanup() {
    qApp->removeEventFilter(&titles_);
    QGuiApplication::setApplicationDisplayName({});
}

void WindowTitlesTest::titlesEndWithTheProgramsNameAfterOneSeparator_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a dialog's") << "Technician"
                                << "Technician - Programmer for Tarvel";
    QTest::newRow("already named") << "Sites - Programmer for Tarvel"
                                   << "Sites - Programmer for Tarvel";
    QTest::newRow("the name alone") << "Programmer for Tarvel"
                                    << "Programmer for Tarvel";
    QTest::newRow("modified mark") << "[*]Programmer for Tarvel"
                                   << "[*]Programmer for Tarvel";
    QTest::newRow("empty: the system's name alone") << ""
                                                    << "";
}

void WindowTitlesTest::titlesEndWithTheProgramsNameAfterOneSeparator() {
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QDialog dialog;
    dialog.setWindowTitle(set);
    QCOMPARE(dialog.windowTitle(), shown);
    // Set again, the title is named once.
    dialog.setWindowTitle(dialog.windowTitle());
    QCOMPARE(dialog.windowTitle(), shown);
    // A widget inside a window has no title bar of its own.
    QWidget inside(&dialog);
    inside.setWindowTitle(set);
    QCOMPARE(inside.windowTitle(), set);
}

void WindowTitlesTest::theMainAndSitesWindowsKeepTheirOwn() {
    WindowHarness h;
    QCOMPARE(h.window->windowTitle(), QString("[*]Programmer for Tarvel"));
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    {
        ui::SitesWindow sites(library, nullptr, h.boxes);
        QCOMPARE(sites.windowTitle(), QString("Sites - Programmer for Tarvel"));
    }
    QTranslator slovak;
    QVERIFY(slovak.load(QStringLiteral(":/i18n/tarvel_sk")));
    QCoreApplication::installTranslator(&slovak);
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Programátor pre Tarvel"));
    {
        ui::SitesWindow sites(library, nullptr, h.boxes);
        QCOMPARE(sites.windowTitle(), QString::fromUtf8("Objekty - Programátor pre Tarvel"));
        QDialog dialog;
        dialog.setWindowTitle(QString::fromUtf8("Technik"));
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Technik - Programátor pre Tarvel"));
    }
    QCoreApplication::removeTranslator(&slovak);
}

// Choosing a template to apply or a site to compare with: the box, however
// short its names, is as wide as its title and the title bar's buttons, and
// gives the place of the name chosen.
void WindowTitlesTest::aChoiceFromAListShowsItsTitleWhole_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("chosen");
    QTest::newRow("compare-with-site") << QString::fromUtf8("Porovnať s objektom") << true << 1;
    QTest::newRow("apply-template") << QString::fromUtf8("Použiť šablónu") << false << -1;
}

void WindowTitlesTest::aChoiceFromAListShowsItsTitleWhole() {
    QFETCH(QString, title);
    QFETCH(bool, accept);
    QFETCH(int, chosen);
    int width = 0;
    int room = 0;
    QString preselected;
    QObject closer;
    QTimer::singleShot(0, &closer, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        width = dialog->width();
        room = ui::titleTextWidth(*dialog) + 160;
        preselected = dialog->textValue();
        accept ? dialog->accept() : dialog->reject();
    });
    const auto got = ui::chooseFromList(nullptr, title, "Site:", {"A", "B", "C"}, 1);
    QVERIFY(room > 0);
    QVERIFY2(width >= room, qPrintable(QString("%1 < %2").arg(width).arg(room)));
    QCOMPARE(preselected, QString("B"));
    QCOMPARE(got.value_or(-1), chosen);
}

QTEST_MAIN(WindowTitlesTest)
#include "window_titles_test.moc"
