// A history of years: `tarvel history` and the History window's opening over
// 1,000, 10,000 and 100,000 snapshots, with their peak memory.
//
//   tarvel-history-bench --tarvel PATH --work DIR [--sizes 1000,10000,100000] [--runs N]
//   tarvel-history-bench --make DIR N     only writes N snapshots into DIR, to try by hand
//
// For each size it writes that many snapshots into DIR/SIZE (as the store
// writes them, without its flushes, so that making them takes seconds), then
// times `tarvel history` once with no index (it builds one) and N times with
// it, and opens the History window N times, each a fresh process (this
// program again, with --window), offscreen: from the start of the process to
// the first frame of the filled window. Prints a Markdown table, each figure
// with its share of its target (0.3 s to list, 0.5 s and 100 MiB to open the
// window): below 1 meets it.

#include "bench/first_frame.h"
#include "bench/process.h"
#include "files/configuration_file.h"
#include "files/profile_document.h"
#include "history/history_index.h"
#include "history/history_store.h"
#include "history/snapshot_id.h"
#include "history/snapshot_metadata.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/history_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace tarvel;
using namespace tarvel::bench;
namespace fs = std::filesystem;

namespace {

// A filled-in dialer: most fields set, as a site's configuration is.
Configuration typical() {
    Configuration config;
    for (int list = 1; list <= 4; ++list)
        for (int entry = 1; entry <= 8; ++entry)
            config.setText("editTCV" + std::to_string(list) + "_" + std::to_string(entry),
                           "+4219051112" + std::to_string(10 + entry));
    for (int text = 1; text <= 4; ++text)
        config.setText("memoSMSV" + std::to_string(text),
                       "Alarm on input " + std::to_string(text) + " at the warehouse");
    config.setText("editPCO_1", "0905111222");
    return config;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `count` snapshots, one every ten minutes back from 2027, a site on most.
void makeHistory(const fs::path& folder, int count) {
    fs::create_directories(folder);
    ProfileDocument document;
    writeConfiguration(typical(), document);
    const std::string configuration = document.bytes();
    const auto start = std::chrono::sys_days(std::chrono::year(2027) / 1 / 1);
    for (int n = 0; n < count; ++n) {
        history::SnapshotInfo info;
        info.time.utc = start - std::chrono::minutes(10) * (n + 1);
        info.time.local = history::utcText(info.time.utc);
        info.id = history::SnapshotId{info.time.utc, 1}.text();
        info.direction = n % 3 ? history::Direction::Sent : history::Direction::Read;
        info.port = n % 2 ? "COM3" : "COM4";
        info.verified = n % 3 != 0;
        info.verifyResult = info.verified ? "passed" : "";
        info.site = "Site " + std::to_string(n % 2000);
        info.sourceFile = "C:\\Users\\technik\\Documents\\Sites\\" + info.site + ".tvl";
        info.author = {"Technician " + std::to_string(n % 12), "van-" + std::to_string(n % 5)};
        writeFile(folder / (info.id + ".tvl"), configuration);
        writeFile(folder / (info.id + ".json"), history::metadataJson(info));
    }
}

int openWindow(int argc, char* argv[], const char* folder) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    history::HistoryStore store{fs::path(folder)};
    ui::FileDialogs paths;
    ui::QtMessageBoxes boxes;
    ui::HistoryWindow window(store, paths, boxes);
    // The rows it lists, reported beside the time and memory.
    FirstFrame first([&window] { return static_cast<long long>(window.rowCount()); });
    app.installEventFilter(&first);
    window.show();
    return app.exec();
}

struct Figures {
    double medianMs = 0;
    long peakKiB = 0;
};

Figures timeHistory(const std::string& tarvel, const fs::path& folder, int runs,
                    const std::string& out) {
    std::vector<double> ms;
    Figures figures;
    for (int r = 0; r < runs; ++r) {
        Child child({tarvel, "history"}, out, "/dev/null",
                    {"TARVEL_HISTORY_DIR=" + folder.string()});
        const Finished f = child.wait(std::chrono::minutes(5));
        if (f.exitCode != 0)
            std::fprintf(stderr, "tarvel-history-bench: tarvel history failed\n");
        ms.push_back(static_cast<double>(f.endedAt - child.startedAt()) / 1e6);
        figures.peakKiB = std::max(figures.peakKiB, f.peakKiB);
    }
    figures.medianMs = median(ms);
    return figures;
}

Figures timeWindow(const std::string& self, const fs::path& folder, int runs, int expected,
                   const std::string& out) {
    std::vector<double> ms;
    Figures figures;
    for (int r = 0; r < runs; ++r) {
        const auto frame =
            timeFirstFrame({self, "--window", folder.string()}, out, std::chrono::minutes(5));
        if (!frame || frame->extra != expected) {
            std::fprintf(stderr, "tarvel-history-bench: the window showed %lld of %d rows\n",
                         frame ? frame->extra : 0LL, expected);
            return {};
        }
        ms.push_back(frame->ms);
        figures.peakKiB = std::max(figures.peakKiB, frame->peakKiB);
    }
    figures.medianMs = median(ms);
    return figures;
}

// The targets of a history of years, each figure printed as its share of one.
constexpr double kListingMs = 300;
constexpr double kWindowMs = 500;
constexpr double kWindowKiB = 100 * 1024;

const char* met(bool yes) {
    return yes ? "met" : "**not met**";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "--window") == 0)
        return openWindow(argc, argv, argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "--make") == 0) {
        makeHistory(argv[2], std::atoi(argv[3]));
        return 0;
    }
    std::string tarvel;
    fs::path work;
    std::vector<int> sizes = {1000, 10000, 100000};
    int runs = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--tarvel") == 0)
            tarvel = argv[i + 1];
        else if (std::strcmp(argv[i], "--work") == 0)
            work = argv[i + 1];
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--sizes") == 0) {
            sizes.clear();
            for (const char* at = argv[i + 1]; *at; ++at) {
                sizes.push_back(std::atoi(at));
                while (at[1] && *at != ',')
                    ++at;
            }
        }
    }
    if (tarvel.empty() || work.empty()) {
        std::fprintf(stderr, "usage: tarvel-history-bench --tarvel PATH --work DIR "
                             "[--sizes 1000,10000,100000] [--runs N]\n");
        return 2;
    }
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string out = (work / "bench.out").string();
    fs::create_directories(work);

    std::printf("| snapshots | `tarvel history`, index built | `tarvel history` (median of %d) "
                "| of 0.3 s | its peak memory | History window open (median of %d) | of 0.5 s "
                "| its peak memory | of 100 MiB | |\n",
                runs, runs);
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const int size : sizes) {
        const fs::path folder = work / std::to_string(size);
        fs::remove_all(folder);
        makeHistory(folder, size);
        const Figures first = timeHistory(tarvel, folder, 1, out);
        const Figures listed = timeHistory(tarvel, folder, runs, out);
        const Figures window = timeWindow(self, folder, runs, size, out);
        const double listedShare = listed.medianMs / kListingMs;
        const double windowShare = window.medianMs / kWindowMs;
        const double memoryShare = static_cast<double>(window.peakKiB) / kWindowKiB;
        const bool allMet =
            window.medianMs > 0 && listedShare < 1 && windowShare < 1 && memoryShare < 1;
        std::printf("| %d | %.0f ms | %.0f ms | %.2f | %.1f MiB | %.0f ms | %.2f | %.1f MiB | %.2f "
                    "| %s |\n",
                    size, first.medianMs, listed.medianMs, listedShare, listed.peakKiB / 1024.0,
                    window.medianMs, windowShare, window.peakKiB / 1024.0, memoryShare,
                    met(allMet));
        std::fflush(stdout);
        fs::remove_all(folder);
    }
    fs::remove(out);
    return 0;
}
