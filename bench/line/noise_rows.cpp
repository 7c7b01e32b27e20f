// Reads and verified sends under each noise model: single bit flips, bytes
// replaced by random values, bursts of 2 to 6 damaged bytes, and the uneven
// ones: always the highest bit, a tenth of the records at ten times the rate.
// One row per model and rate, with how the runs ended. A read or a read-back that ends done with
// any field that differs from the dialer's memory is a defect.

#include "bench/line/runner.h"
#include "bench/line/scenarios.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvel::bench {
namespace {

constexpr double kRates[] = {0.001, 0.003, 0.01, 0.02};
constexpr Noise kModels[] = {Noise::Bit, Noise::Byte, Noise::Burst};
// Damage that falls unevenly on bits or records.
constexpr double kUnevenRates[] = {0.01, 0.03};
constexpr Noise kUnevenModels[] = {Noise::SameBit, Noise::Records};

// A read's failure that names fields and says why, as `tarvel read` words it.
bool namesItsFields(const std::string& reason) {
    // These are fragments of the program's own wording, so they must stay in step with it: once a
    // message is reworded, a failure that does name its fields lands under "other".
    return reason.find("still do") != std::string::npos ||
           reason.find("changed between passes") != std::string::npos ||
           reason.find("agree on") != std::string::npos;
}

// Takes its own copy, so the caller's values keep their run order. An even count yields the upper
// of the two middle values: 1, 2, 3, 4 gives index 4 / 2 = 2, which is 3. The result is therefore
// a value that was really measured, and a median of passes prints as a whole number.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void readRow(Runner& runner, Noise noise, double rate) {
    // Stands for the whole row, in the --only filter and in the label, so a row runs in full or
    // not at all.
    Fault probe{Fault::Damage, rate, 0, 1, noise};
    if (!runner.selected(Exchange::Read, probe))
        return;
    int exact = 0, wrong = 0, failedNaming = 0, other = 0;
    std::vector<double> passes, vsClean;
    for (int r = 1; r <= runner.runs(); ++r) {
        // Only the run number changes within a row; it is what sets one draw of damage apart from
        // the next.
        const Fault fault{Fault::Damage, rate, 0, r, noise};
        const std::string name = runner.nameFor(Exchange::Read, "noise");
        const Measured m = runner.transfer(Exchange::Read, fault, name);
        const ReadAftermath after = runner.readAftermath(name, m);
        passes.push_back(m.passes);
        if (m.completed) {
            // clean.read is a median that cleanTransfers must have stored beforehand. Until then
            // it is 1, and the quotient would be plain seconds.
            vsClean.push_back(m.elapsed() / runner.clean.read);
            // An empty count means there was no file to compare. A read that ended done without
            // one is counted as wrong, not as exact.
            const bool same = after.differing && *after.differing == 0;
            same ? ++exact : ++wrong;
        } else if (!m.hung && !after.fileWritten && after.unknownNames == 0 &&
                   namesItsFields(m.reason)) {
            // To count here a run must have ended by itself, left no file, given one of the known
            // reasons and listed nothing after it that is no field key.
            ++failedNaming;
        } else {
            ++other;
        }
        // The values follow the order of Outcome's members. value_or(1) turns a missing comparison
        // into one differing field, so a done read without a file is recorded as done wrong, just
        // as the row counts it.
        runner.outcomes.push_back({Exchange::Read, fault, m.completed,
                                   m.completed ? after.differing.value_or(1) == 0 : true, m.hung,
                                   m.completed && after.differing.value_or(1) != 0,
                                   m.completed ? m.elapsed() / runner.clean.read : 0, m.passes,
                                   m.faultToExit()});
    }
    // Passes are taken over all runs, the ratio over completed ones only; with none completed a
    // dash is shown, since the median of nothing would print as 0.00.
    std::printf(
        "| read | %s | %d | %d | %s | %d | %d | %g | %s |\n", probe.label().c_str(), runner.runs(),
        exact, wrong == 0 ? "0" : ("**" + std::to_string(wrong) + "**").c_str(), failedNaming,
        other, median(passes), vsClean.empty() ? "-" : formatted("%.2f", median(vsClean)).c_str());
    // Stdout is fully buffered when it goes to a file, so without the flush a finished row could
    // stay unseen through the next row's transfers.
    std::fflush(stdout);
}

// Unlike readRow, this adds nothing to runner.outcomes. Verified sends thus stay out of the goals,
// where they would otherwise be tallied with the plain damaged sends of the same rate.
void sendRow(Runner& runner, Noise noise, double rate) {
    Fault probe{Fault::Damage, rate, 0, 1, noise};
    if (!runner.selected(Exchange::Send, probe))
        return;
    int confirmed = 0, differs = 0, notConfirmed = 0, failed = 0;
    std::vector<double> passes, vsClean;
    for (int r = 1; r <= runner.runs(); ++r) {
        const Fault fault{Fault::Damage, rate, 0, r, noise};
        const std::string name = runner.nameFor(Exchange::Send, "verified");
        const Measured m = runner.transfer(Exchange::Send, fault, name, Program::TarvelVerify);
        // Looks at what the dialer holds at this moment, so it has to come after this run's
        // transfer and before the next one.
        const int differing = runner.recordsDifferingFromClean();
        passes.push_back(m.passes);
        // The exit code alone is not enough: a run is confirmed only if the emulator's memory
        // agrees as well. An exit 0 that fails this test falls through to the last exit 0 branch.
        if (m.exitCode == 0 && differing == 0) {
            ++confirmed;
            // Divided by the clean read, not the clean send, so that both kinds of row share one
            // unit.
            vsClean.push_back(m.elapsed() / runner.clean.read);
        } else if (m.exitCode == 3) {
            ++notConfirmed;
        } else if (m.reason.find("holds other values") != std::string::npos) {
            ++differs; // the dialer holds what was sent: a wrong report
        } else if (m.exitCode == 0) {
            ++differs; // confirmed, yet the dialer holds other records
        } else {
            ++failed;
        }
    }
    std::printf("| send --verify | %s | %d | %d | %s | %d | %d | %g | %s |\n",
                probe.label().c_str(), runner.runs(), confirmed,
                differs == 0 ? "0" : ("**" + std::to_string(differs) + "**").c_str(), notConfirmed,
                failed, median(passes),
                vsClean.empty() ? "-" : formatted("%.2f", median(vsClean)).c_str());
    std::fflush(stdout);
}

} // namespace

void noiseRows(Runner& runner) {
    std::printf("### Reads and verified sends under each noise model\n\n");
    std::printf("`tarvel read` with its defaults (at most 12 passes), and `tarvel send --verify`, "
                "%d run%s each, each run a fresh draw of damage. A read: done and exact (the file "
                "equals the clean read's), done with a wrong field, failed naming fields (no file "
                "written), other. A verified send: exit 0 with the dialer holding every record, a "
                "difference reported for a dialer that holds what was sent, exit 3 (sent, not "
                "confirmed), a failed send. Passes are those the emulator served (for a send, "
                "those of its read-back); \"vs clean\" divides the median elapsed of the runs "
                "that completed by the median clean verified read.\n\n",
                runner.runs(), runner.runs() == 1 ? "" : "s");
    // Reads and sends share these nine columns, the slash parting the two meanings. A column added
    // or moved here must change in both row functions too.
    std::printf("| transfer | noise | runs | done exact / confirmed | done wrong / wrong "
                "difference | failed naming / not confirmed | other / send failed | passes "
                "(median) | vs clean |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    // Three models at four rates and two uneven ones at two make 12 + 4 = 16 rows of reads, and
    // the sends below make 16 more. At three runs a row that is 96 transfers, unless --only cuts
    // it down.
    for (Noise noise : kModels)
        for (double rate : kRates)
            readRow(runner, noise, rate);
    for (Noise noise : kUnevenModels)
        for (double rate : kUnevenRates)
            readRow(runner, noise, rate);
    for (Noise noise : kModels)
        for (double rate : kRates)
            sendRow(runner, noise, rate);
    for (Noise noise : kUnevenModels)
        for (double rate : kUnevenRates)
            sendRow(runner, noise, rate);
    std::printf("\n");
}

} // namespace tarvel::bench
