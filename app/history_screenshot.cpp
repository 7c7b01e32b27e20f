// The screenshot program's scene of the History window over a few snapshots.
#include "app/screenshot.h"
#include "history/history_store.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/history_window.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace std::chrono;
using tarvel::history::Direction;

// Answers each request for a path with none, as a cancelled dialog would, so that no file dialog
// can hold up the picture.
class NoPaths final : public tarvel::ui::PathProvider {
public:
    std::optional<QString> savePath(QWidget*) override { return std::nullopt; }
    std::optional<QString> openPath(QWidget*) override { return std::nullopt; }
    std::optional<QString> sheetPath(QWidget*, const QString&) override { return std::nullopt; }
};

struct Sample {
    int minutes; // after 08:00 UTC
    Direction direction;
    const char* port;
    const char* file;
    const char* site;
    const char* note;
    bool beforeSend = false;
};

// In order of time. The two rows at minute 7 belong together: the dialer's old contents read
// before a send, then the send itself.
const Sample kSamples[] = {
    {0, Direction::Read, "ttyUSB0", "", "Warehouse Nova Ves", "As found"},
    {7, Direction::Read, "ttyUSB0", "", "Warehouse Nova Ves", "", true},
    {7, Direction::Sent, "ttyUSB0", "/home/installer/sites/Warehouse Nova Ves.tvl",
     "Warehouse Nova Ves", "New numbers of the guard service"},
    {52, Direction::Read, "ttyUSB0", "", "", "Pharmacy, main street"},
    {58, Direction::Sent, "ttyUSB0", "/home/installer/pharmacy.tvl", "", ""},
    {131, Direction::Sent, "ttyS0", "/home/installer/sites/School gym.tvl", "School gym",
     "Relay time 30 s"},
};

} // namespace

namespace tarvel::screenshot {

int historyWindow(const QStringList& out) {
    // Declared before the store, so the folder is removed only after the store and the window are
    // gone.
    QTemporaryDir dir;
    tarvel::history::HistoryStore store(dir.path().toStdString());
    const sys_seconds morning = sys_days(year(2026) / 12 / 20) + hours(8);
    for (const Sample& s : kSamples) {
        tarvel::history::SnapshotInfo info;
        // A read before a send falls on the full minute, the others three seconds later: the pair
        // at minute 7 becomes 08:07:00 and 08:07:03 UTC, which keeps its order.
        const sys_seconds when = morning + minutes(s.minutes) + seconds(s.beforeSend ? 0 : 3);
        // A fixed offset of one hour, not the computer's time zone, so the picture's times are the
        // same everywhere: 08:07:03 UTC is stored as 2026-12-20T09:07:03+01:00.
        const QDateTime local =
            QDateTime::fromSecsSinceEpoch(when.time_since_epoch().count(), Qt::OffsetFromUTC, 3600);
        info.time = {when, local.toString(Qt::ISODate).toStdString()};
        info.direction = s.direction;
        info.port = s.port;
        info.sourceFile = s.file;
        info.site = s.site;
        info.note = s.note;
        info.beforeSend = s.beforeSend;
        info.verified = true;
        info.verifyResult = "passed";
        // The same single number in each snapshot; the rows differ by their info alone.
        tarvel::Configuration config;
        config.setText("editTCV1_1", "+421905123456");
        store.add(config, info);
    }
    NoPaths paths;
    tarvel::ui::QtMessageBoxes boxes;
    tarvel::ui::HistoryWindow window(store, paths, boxes);
    window.resize(900, 300);
    window.show();
    // Counted from zero in the table's own order, which need not be that of kSamples.
    window.table()->selectRow(2);
    QApplication::processEvents();
    return window.grab().save(out[0]) ? 0 : 1;
}

} // namespace tarvel::screenshot
