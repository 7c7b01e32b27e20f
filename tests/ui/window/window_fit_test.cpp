// The main window on screens of laptops and desktops at 100, 150 and 200 %:
// it opens inside the screen's available area, the command buttons stay in
// sight however the form scrolls, the form's boxes never move, and the place
// it closed at on a screen is where it opens there again, never off-screen.

#include "tests/support/window_harness.h"
#include "ui/window/window_placement.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;

Q_DECLARE_METATYPE(tarvel::ui::ScreenArea)

namespace {

// A screen of `width` x `height` pixels at `percent` scaling, seen as Qt
// sees it (device-independent pixels), with a taskbar of 40 at its foot.
ui::ScreenArea screen(const char* name, int width, int height, int percent, QPoint origin = {}) {
    const QRect whole(origin, QSize(width * 100 / percent, height * 100 / percent));
    return {name, whole, whole.adjusted(0, 0, 0, -40)};
}

struct FitWindow {
    explicit FitWindow(std::vector<ui::ScreenArea> screens, QSettings* settings = nullptr) {
        ui::TfHlavny::Parts parts{config, line, store, kTwoPorts, paths, boxes, settings};
        parts.screens = [screens] { return screens; };
        window = std::make_unique<ui::TfHlavny>(std::move(parts));
    }
    Configuration config;
    FakeLine line;
    MemoryStore store;
    GivenPaths paths;
    RecordedBoxes boxes;
    std::unique_ptr<ui::TfHlavny> window;
};

const char* const kCommands[] = {"btnUlozit",  "btnOtvorit", "btnNacitat", "btnVycistit",
                                 "btnOdoslat", "comboPort",  "LabelPort"};

const std::pair<const char*, QRect> kBoxes[] = {
    {"GroupBox1", {8, 8, 145, 262}},     {"GroupBox7", {153, 8, 152, 262}},
    {"GroupBox6", {307, 8, 145, 262}},   {"GroupBox4", {454, 8, 165, 297}},
    {"GroupBox5", {454, 310, 165, 220}}, {"GroupBox8", {621, 8, 162, 103}},
    {"GroupBox9", {621, 112, 162, 281}}, {"GroupBox2", {8, 271, 217, 250}},
    {"GroupBox3", {229, 271, 223, 250}},
};

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void opensInsideTheScreenWithItsCommandsInSight_data();
    void opensInsideTheScreenWithItsCommandsInSight();
    void opensWhereItClosedOnThatScreenNeverOffIt();
    void windowIsWiderOrTallerByTheScrollBarItNeeds_data();
    void windowIsWiderOrTallerByTheScrollBarItNeeds();
    void placementStaysInsideTheAvailableArea_data();
    void placementStaysInsideTheAvailableArea();
};

void WindowFitTest::opensInsideTheScreenWithItsCommandsInSight_data() {
    QTest::addColumn<ui::ScreenArea>("area");
    QTest::addColumn<bool>("formFits");
    // Whether the screen is wide enough for the form and a vertical scroll bar.
    QTest::addColumn<bool>("roomAcross");
    QTest::newRow("1366x768-at-100") << screen("laptop", 1366, 768, 100) << true << true;
    QTest::newRow("1366x768-at-150") << screen("laptop", 1366, 768, 150) << false << true;
    QTest::newRow("1366x768-at-175") << screen("laptop", 1366, 768, 175) << false << false;
    QTest::newRow("1366x768-at-200") << screen("laptop", 1366, 768, 200) << false << false;
    QTest::newRow("1920x1080-at-100") << screen("desktop", 1920, 1080, 100) << true << true;
    QTest::newRow("1920x1080-at-150") << screen("desktop", 1920, 1080, 150) << true << true;
    QTest::newRow("1920x1080-at-200") << screen("desktop", 1920, 1080, 200) << false << true;
    QTest::newRow("second-screen-right-of-the-first")
        << screen("right", 1920, 1080, 150, {1366, 0}) << true << true;
}

void WindowFitTest::opensInsideTheScreenWithItsCommandsInSight() {
    QFETCH(ui::ScreenArea, area);
    QFETCH(bool, formFits);
    QFETCH(bool, roomAcross);
    FitWindow w({area});
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));

    QVERIFY2(area.available.contains(w.window->frameGeometry()),
             qPrintable(QString("window at %1,%2 %3x%4")
                            .arg(w.window->frameGeometry().x())
                            .arg(w.window->frameGeometry().y())
                            .arg(w.window->frameGeometry().width())
                            .arg(w.window->frameGeometry().height())));
    // Too large for the screen: it may be maximised; else it keeps its size.
    QCOMPARE(bool(w.window->windowFlags() & Qt::WindowMaximizeButtonHint), !formFits);
    auto* scroll = w.window->findChild<QScrollArea*>();
    auto* client = w.window->findChild<QWidget*>("client");
    if (formFits)
        QCOMPARE(scroll->viewport()->size().expandedTo(client->size()), scroll->viewport()->size());
    // Where the form scrolls down, the window is wider by the scroll bar, so
    // the right column is never hidden behind a horizontal one.
    QCOMPARE(scroll->horizontalScrollBar()->maximum() == 0, roomAcross);
    if (!roomAcross)
        QCOMPARE(w.window->frameGeometry().width(), area.available.width());

    // Wherever the form is scrolled to, every command is wholly in sight and
    // the boxes are where they belong.
    QScrollBar* across = scroll->horizontalScrollBar();
    QScrollBar* down = scroll->verticalScrollBar();
    const std::pair<double, double> views[] = {{0, 0}, {0.5, 0.5}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& [x, y] : views) {
        across->setValue(int(across->maximum() * x));
        down->setValue(int(down->maximum() * y));
        const QString view = QString("view %1,%2").arg(across->value()).arg(down->value());
        for (const char* name : kCommands) {
            auto* command = w.window->findChild<QWidget*>(name);
            const QRect seen(command->mapTo(scroll->viewport(), QPoint(0, 0)), command->size());
            QVERIFY2(scroll->viewport()->rect().contains(seen), qPrintable(view + ": " + name));
        }
        for (const auto& [name, rect] : kBoxes)
            QCOMPARE(w.window->findChild<QGroupBox*>(name)->geometry(), rect);
    }
    // Scrolled to its far corner, the commands are at their own place in the form.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QCOMPARE(w.window->findChild<QPushButton*>("btnOdoslat")->geometry(), QRect(710, 502, 73, 20));
    QCOMPARE(w.window->findChild<QComboBox*>("comboPort")->geometry(), QRect(710, 440, 73, 21));
}

void WindowFitTest::opensWhereItClosedOnThatScreenNeverOffIt() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    const ui::ScreenArea laptop = screen("\\\\.\\DISPLAY1", 1366, 768, 100);
    const ui::ScreenArea monitor = screen("\\\\.\\DISPLAY2", 1920, 1080, 150, {1366, 0});

    // Closed on the second screen: it opens there again, at the same place.
    {
        FitWindow w({laptop, monitor}, &settings);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        w.window->move(1366 + 100, 50);
        QVERIFY(w.window->close());
    }
    {
        FitWindow w({laptop, monitor}, &settings);
        QCOMPARE(w.window->pos(), QPoint(1366 + 100, 50));
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        w.window->move(1366 + 400, 90);
        QVERIFY(w.window->close());
    }
    // The monitor unplugged: the laptop's screen, at its own default place.
    {
        FitWindow w({laptop}, &settings);
        QCOMPARE(w.window->pos(), QPoint(321, 216 - (216 + w.window->frameGeometry().height() -
                                                     laptop.available.bottom() - 1)));
        QVERIFY(laptop.available.contains(w.window->frameGeometry()));
    }
    // Plugged in again, at 200 % now, which makes it another screen.
    {
        const ui::ScreenArea sharper = screen("\\\\.\\DISPLAY2", 1920, 1080, 200, {1366, 0});
        FitWindow w({laptop, sharper}, &settings);
        QVERIFY(laptop.available.contains(w.window->frameGeometry()));
    }
    // A place kept from a larger screen of the same name stays inside this one.
    settings.setValue("window/DISPLAY1_1366x768", QPoint(1300, 700));
    settings.setValue("window/screen", "window/DISPLAY1_1366x768");
    {
        FitWindow w({laptop}, &settings);
        QVERIFY(laptop.available.contains(w.window->frameGeometry()));
    }
}

void WindowFitTest::windowIsWiderOrTallerByTheScrollBarItNeeds_data() {
    QTest::addColumn<QSize>("whole");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("whole-form-in-sight") << QSize(800, 560) << QSize(1366, 728) << QSize(800, 560);
    QTest::newRow("exactly-the-room") << QSize(1366, 728) << QSize(1366, 728) << QSize(1366, 728);
    QTest::newRow("scrolls-down-wider-by-the-bar")
        << QSize(800, 560) << QSize(910, 472) << QSize(815, 472);
    QTest::newRow("scrolls-down-bar-wider-than-the-room")
        << QSize(900, 560) << QSize(910, 472) << QSize(910, 472);
    QTest::newRow("scrolls-across-taller-by-the-bar")
        << QSize(800, 400) << QSize(683, 472) << QSize(683, 415);
    QTest::newRow("scrolls-across-bar-makes-it-scroll-down")
        << QSize(800, 465) << QSize(683, 472) << QSize(683, 472);
    QTest::newRow("scrolls-both-ways") << QSize(800, 560) << QSize(683, 344) << QSize(683, 344);
}

void WindowFitTest::windowIsWiderOrTallerByTheScrollBarItNeeds() {
    QFETCH(QSize, whole);
    QFETCH(QSize, room);
    QFETCH(QSize, fitted);
    QCOMPARE(ui::fittedWindowSize(whole, 15, room), fitted);
}

void WindowFitTest::placementStaysInsideTheAvailableArea_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("placed");
    const QPoint none(-99999, -99999);
    QTest::newRow("room-at-the-default-place")
        << QSize(800, 500) << none << QRect(321, 216, 800, 500);
    QTest::newRow("moved-up-above-the-taskbar")
        << QSize(800, 600) << none << QRect(321, 128, 800, 600);
    QTest::newRow("cut-to-the-available-area")
        << QSize(1400, 900) << none << QRect(0, 0, 1366, 728);
    QTest::newRow("remembered-place")
        << QSize(800, 580) << QPoint(20, 30) << QRect(20, 30, 800, 580);
    QTest::newRow("remembered-left-of-the-screen")
        << QSize(800, 580) << QPoint(-500, 30) << QRect(0, 30, 800, 580);
    QTest::newRow("remembered-below-the-screen")
        << QSize(800, 580) << QPoint(100, 2000) << QRect(100, 148, 800, 580);
}

void WindowFitTest::placementStaysInsideTheAvailableArea() {
    QFETCH(QSize, wanted);
    QFETCH(QPoint, at);
    QFETCH(QRect, placed);
    const ui::ScreenArea laptop = screen("laptop", 1366, 768, 100);
    const std::optional<QPoint> given =
        at == QPoint(-99999, -99999) ? std::nullopt : std::optional<QPoint>(at);
    QCOMPARE(ui::placeWindow(wanted, laptop, given, QPoint(321, 216)), placed);
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
