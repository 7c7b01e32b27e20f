// Programming many dialers against emulators on pseudo-terminals at 9600
// baud: 3 lanes, 3 dialers each, every dialer plugged in when its lane waits
// for one and pulled when its row is done. A lane's time is what it spends
// with a dialer on its cable (plugged in to row done); the time between two
// dialers (the swap) is not counted. Its ratio to 3 single sends with verify
// on one port is printed as a Markdown table.
//   tarvel-batch-bench --tarvel PATH --work DIR [--baud N]
#include "bench/process.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace tarvel::bench;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The batch command names three ports and the table speaks of 3 dialers and 9 in all, so a change
// to these two numbers needs changes there as well.
constexpr int kLanes = 3;
constexpr int kDialersPerLane = 3;

double seconds(std::int64_t ns) {
    return static_cast<double>(ns) / 1e9;
}

void writeText(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so the file is closed and its text written out by the end of this
    // statement. A cable file is therefore complete before the bench starts to wait or to measure.
    // Binary mode keeps the \r\n of the site and the plan as it is.
    std::ofstream(path, std::ios::binary) << text;
}

// A site with every kind of field filled, so that a send carries real texts.
std::string siteFile() {
    std::string text = "[TCV]\r\n";
    for (int list = 1; list <= 4; ++list)
        for (int n = 1; n <= 8; ++n)
            text += "editTCV" + std::to_string(list) + "_" + std::to_string(n) + "=0905" +
                    std::to_string(100000 + list * 10 + n) + "\r\n";
    text += "[SMSV]\r\n";
    for (int i = 1; i <= 4; ++i)
        text += "memoSMSV" + std::to_string(i) + "=Alarm at input " + std::to_string(i) +
                ", the warehouse by the river, call the guard service at once\r\n";
    return text;
}

// One emulated serial port. Writing the path of a memory file into `cable` plugs in the dialer
// with that memory; removing the file pulls it.
struct Emulator {
    std::unique_ptr<Child> child;
    fs::path port;
    fs::path cable;
};

} // namespace

int main(int argc, char* argv[]) {
    std::string tarvel;
    fs::path work;
    std::string baud = "9600";
    // Options are taken in pairs. An unknown option is passed over with its value, and a last
    // option without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tarvel")
            tarvel = argv[i + 1];
        else if (option == "--work")
            work = argv[i + 1];
        else if (option == "--baud")
            baud = argv[i + 1];
    }
    if (tarvel.empty() || work.empty()) {
        std::fprintf(stderr, "usage: tarvel-batch-bench --tarvel PATH --work DIR [--baud N]\n");
        return 2;
    }
    fs::create_directories(work);
    writeText(work / "site.tvl", siteFile());
    std::string plan = "site,editTCV1_1,memoSMSV1\r\n";
    // Every row changes the same two fields of the site, with values of its own: row 1 gets
    // 0905910001 and "Row 1".
    for (int n = 1; n <= kLanes * kDialersPerLane; ++n)
        plan += "site.tvl,09059" + std::to_string(10000 + n) + ",Row " + std::to_string(n) + "\r\n";
    writeText(work / "plan.csv", plan);
    const std::vector<std::string> environment = {"TARVEL_HISTORY_DIR=" +
                                                  (work / "history").string()};

    std::vector<Emulator> emulators(kLanes);
    for (int lane = 0; lane < kLanes; ++lane) {
        Emulator& e = emulators[static_cast<std::size_t>(lane)];
        e.port = work / ("port" + std::to_string(lane));
        e.cable = work / ("port" + std::to_string(lane) + ".cable");
        e.child = std::make_unique<Child>(
            std::vector<std::string>{tarvel, "emulate", "--pty", e.port.string(), "--baud", baud,
                                     "--cable", e.cable.string()},
            (work / ("emulator" + std::to_string(lane) + ".out")).string(),
            (work / ("emulator" + std::to_string(lane) + ".err")).string(), environment);
    }
    // Waits at most 500 times 10 ms, 5 s, for the link of the emulator started last.
    for (int tries = 0; tries < 500 && !fs::is_symlink(emulators.back().port); ++tries)
        std::this_thread::sleep_for(10ms);

    // Three single sends with verify, one after the other, on the first port.
    writeText(emulators[0].cable, (work / "single.mem").string() + "\n");
    std::this_thread::sleep_for(200ms); // the emulator looks at its cable every 50 ms
    double single = 0;
    for (int n = 0; n < kDialersPerLane; ++n) {
        Child send({tarvel, "send", (work / "site.tvl").string(), "--port",
                    emulators[0].port.string(), "--verify"},
                   (work / "single.out").string(), (work / "single.err").string(), environment);
        const Finished done = send.wait(300s);
        if (done.exitCode != 0) {
            std::fprintf(stderr, "a single send failed: %s\n",
                         readFile((work / "single.err").string()).c_str());
            return 1;
        }
        // Counts the life of the whole process, so the program's start and exit are part of a
        // single send's time.
        single += seconds(done.endedAt - send.startedAt());
    }
    fs::remove(emulators[0].cable);
    // Gives the emulator time to notice the pulled cable, so that the first lane does not begin
    // with the dialer of the single sends still plugged in.
    std::this_thread::sleep_for(200ms);

    // The batch, served by an installer who swaps at once.
    const fs::path out = work / "batch.out";
    Child batch({tarvel, "batch", "run", (work / "plan.csv").string(), "--port",
                 emulators[0].port.string(), "--port", emulators[1].port.string(), "--port",
                 emulators[2].port.string()},
                out.string(), (work / "batch.err").string(), environment);
    std::map<std::string, int> lanesOf;
    // Status lines of the batch begin with the port, as in "PORT: status", so the port's path
    // leads back to its lane.
    for (int lane = 0; lane < kLanes; ++lane)
        lanesOf[emulators[static_cast<std::size_t>(lane)].port.string()] = lane;
    std::vector<std::int64_t> pluggedAt(kLanes, 0);
    std::vector<double> busy(kLanes, 0);
    std::vector<int> plugged(kLanes, 0);
    // The offset just past the last complete line handled. The output file is read whole every
    // round, and a line still without its newline waits for a later round.
    std::size_t read = 0;
    std::optional<Finished> finished;
    // 900 s in nanoseconds, a ceiling for a batch that does not end.
    const std::int64_t limit = monotonicNs() + 900'000'000'000LL;
    while (!finished && monotonicNs() < limit) {
        // The poll comes before the read. Once it reports the end, the text read after it holds
        // everything the batch wrote; the other way round, lines written between the two steps
        // would be lost.
        finished = batch.poll();
        const std::string text = readFile(out.string());
        std::size_t end;
        while ((end = text.find('\n', read)) != std::string::npos) {
            const std::string line = text.substr(read, end - read);
            read = end + 1;
            const auto colon = line.find(": ");
            // Other output is skipped here. The contains test also keeps the [] below from adding
            // an unknown port as lane 0.
            if (colon == std::string::npos || !lanesOf.contains(line.substr(0, colon)))
                continue;
            const int lane = lanesOf[line.substr(0, colon)];
            const std::string status = line.substr(colon + 2);
            Emulator& e = emulators[static_cast<std::size_t>(lane)];
            // A new dialer for each wait: the counter gives it a memory file of its own, such as
            // lane0-dialer1.mem. The time starts once the cable file is written, so the emulator's
            // delay in noticing it counts as busy time.
            if (status == "Waiting for a dialer.") {
                writeText(
                    e.cable,
                    (work / ("lane" + std::to_string(lane) + "-dialer" +
                             std::to_string(++plugged[static_cast<std::size_t>(lane)]) + ".mem"))
                            .string() +
                        "\n");
                pluggedAt[static_cast<std::size_t>(lane)] = monotonicNs();
            } else if (status.starts_with("Row ") &&
                       (status.find(" done;") != std::string::npos ||
                        status.find("not done") != std::string::npos)) {
                // A row that is not done counts as well, since its dialer was on the cable too.
                // The lane's next wait sets a new start, which leaves the swap out of the sum.
                busy[static_cast<std::size_t>(lane)] +=
                    seconds(monotonicNs() - pluggedAt[static_cast<std::size_t>(lane)]);
                fs::remove(e.cable);
            }
        }
        std::this_thread::sleep_for(2ms);
    }
    // Past the limit the batch is stopped, so `finished` has a value for the figures below.
    if (!finished)
        finished = batch.stop();
    for (Emulator& e : emulators)
        e.child->stop();
    const double wall = seconds(finished->endedAt - batch.startedAt());
    double slowest = 0;
    for (double b : busy)
        slowest = std::max(slowest, b);
    // Both sides cover three dialers, so 1.0 means that a lane is not slowed by the lanes beside
    // it. With 60 s of single sends, a slowest lane of 63 s gives 1.05, within the goal of 1.10.
    const double ratio = slowest / single;
    std::printf("| what | time | |\n|---|---|---|\n");
    std::printf("| 3 single sends with verify, one after the other | %.1f s | |\n", single);
    for (int lane = 0; lane < kLanes; ++lane)
        std::printf("| lane %d: 3 dialers, plugged in to row done | %.1f s | |\n", lane + 1,
                    busy[static_cast<std::size_t>(lane)]);
    std::printf("| the whole batch of 9 dialers, swaps included | %.1f s | exit %d |\n", wall,
                finished->exitCode);
    std::printf("| slowest lane / 3 single sends | %.3f x | goal 1.10 x: %s |\n", ratio,
                ratio <= 1.10 ? "met" : "**not met**");
    // The exit code follows the batch alone; a missed goal shows in the table but still ends with
    // 0.
    return finished->exitCode == 0 ? 0 : 1;
}
