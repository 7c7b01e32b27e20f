// The screenshot program's scene of the Batch window in the middle of a run.
// Three ports with in-process dialers: on the first a dialer was programmed
// and waits to be unplugged, on the second one is being sent its row, the
// third port's adapter is not plugged in.
#include "app/screenshot.h"
#include "emulator/emulator_line.h"
#include "files/configuration_file.h"
#include "history/transfer_log.h"
#include "ui/batch_window.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <deque>

namespace {

using namespace tarvel;

PortEntry adapter(const char* name, const char* serial) {
    return {name, "FT232R USB UART", UsbIdentity{0x0403, 0x6001, serial}, "FTDI",
            std::string("/dev/") + name};
}

// Five sites and a plan of a row for each, in `dir`; the plan's path.
QString writePlan(const QTemporaryDir& dir) {
    const char* const sites[] = {"warehouse-nova-ves", "pharmacy", "school-gym", "bakery-horna",
                                 "garage-dolna"};
    QByteArray rows = "site,editTCV1_1,memoSMSV1\r\n";
    int n = 0;
    for (const char* name : sites) {
        Configuration site;
        site.setText("editPCO_1", "0800123123");
        saveConfiguration(site, dir.filePath(QString(name) + ".tvl").toStdString());
        rows += QByteArray(name) + ".tvl,09051112" + QByteArray::number(10 + ++n) + ",Alarm at " +
                name + "\r\n";
    }
    QFile plan(dir.filePath("depot-december.csv"));
    plan.open(QIODevice::WriteOnly);
    plan.write(rows);
    plan.close();
    return plan.fileName();
}

// Runs the event loop until the second lane is well into its row, then draws
// the window to `path`; the exit code.
int shootWhileSending(ui::BatchWindow& window, const QString& path) {
    bool shot = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The bar shows its text while a row is sent, and first passes 150 then.
        auto* bar = window.lanes()->cellWidget(1, ui::BatchWindow::LaneProgress);
        if (!shot && bar && bar->property("textVisible").toBool() &&
            bar->property("value").toInt() >= 150) {
            shot = window.grab().save(path);
            QCoreApplication::exit(shot ? 0 : 1);
        }
    });
    poll.start(1);
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

} // namespace

namespace tarvel::screenshot {

int batchWindow(const QStringList& out) {
    QTemporaryDir dir;
    const QString plan = writePlan(dir);
    history::HistoryStore store(dir.filePath("history").toStdString());
    history::TransferLog log(store, [] {
        return history::Moment{
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
            "2026-12-20T21:40:00+01:00"};
    });

    QElapsedTimer clock;
    clock.start();
    auto post = [](std::function<void()> task) {
        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
    };
    auto now = [&clock] { return std::chrono::milliseconds(clock.elapsed()); };
    std::deque<DialerEmulator> dialers(3);
    std::vector<EmulatorLine*> lines;
    ui::BatchWindow window(
        [&](const std::string&) -> std::unique_ptr<SerialLine> {
            auto line = std::make_unique<EmulatorLine>(dialers[lines.size()], post, now);
            line->setPieceSize(4);           // answers arrive in pieces, as from a real line
            line->setPlugged(lines.empty()); // only the first adapter is there at first
            lines.push_back(line.get());
            return line;
        },
        {adapter("ttyUSB0", "A50285BI"), adapter("ttyUSB1", "A6008isP"),
         adapter("ttyUSB2", "AB0LQ3J1")});
    window.setHistory(&log);
    if (!window.loadPlan(plan))
        return 1;
    // The plan and its sites are made in a temporary folder; the label shows
    // the path an installer's plan has, not that folder's.
    if (auto* label = window.findChild<QLabel*>("labelPlan"))
        label->setText("/home/installer/Documents/depot-december.csv");
    for (int i = 0; i < window.portList()->count(); ++i)
        window.portList()->item(i)->setCheckState(Qt::Checked);
    window.start({"ttyUSB0", "ttyUSB1", "ttyUSB2"});
    // The second dialer goes on its cable once the first one is done.
    QObject::connect(window.rows(), &QTableWidget::itemChanged, [&](QTableWidgetItem* item) {
        if (item->row() == 0 && item->column() == ui::BatchWindow::RowState &&
            item->text() == ui::BatchWindow::tr("done"))
            lines[1]->setPlugged(true);
    });
    window.show();
    return shootWhileSending(window, out[0]);
}

} // namespace tarvel::screenshot
