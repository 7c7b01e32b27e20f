// Clean transfers: how close each comes to what the line itself needs.

#include "bench/line/runner.h"
#include "bench/line/scenarios.h"
#include "bench/process.h"

#include <algorithm>
#include <cstdio>

namespace tarvel::bench {
namespace {

// Times four kinds of clean transfer on the paced line and prints a Markdown row for every run,
// then a summary row for every kind. The Measured of a run feeds its printed row and its kind's
// pool of turnarounds; for the tarvel program it also feeds the verdict and worst cases in
// runner.clean. This has to run before the fault scenarios: lineFault divides by the medians set
// at the end and judges its results against the clean send and read kept here.
struct Row {
    const char* label;
    Exchange exchange;
    Program program;
};

void printTurnarounds(const char* label, const std::vector<double>& t) {
    std::printf("| %s | all | | | | | | | %.2f ms | %.2f ms | %.2f ms | %zu turnarounds |\n", label,
                median(t), percentile(t, 0.99), percentile(t, 1.0), t.size());
}

} // namespace

void cleanTransfers(Runner& runner) {
    std::printf("### Clean transfers at 9600 baud\n\n");
    std::printf("\"Ratio\" divides elapsed by the line-rate bound of the bytes exchanged; \"vs one "
                "pass\" divides a read's elapsed by the bound of one pass (%zu bytes, %.3f s), "
                "the least a read that checks nothing could take.\n\n",
                kReadPassBytes, seconds(static_cast<std::int64_t>(kReadPassBytes) * kByteNs));
    std::printf("| transfer | run | passes | bytes | line-rate bound | elapsed | ratio | vs one "
                "pass | turnaround median | 99th percentile | maximum | result |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // The order matters: the verified read comes before the single-pass one, whose files are
    // compared with the first verified read, and the P99 figures at the end pick turnarounds by
    // index, 0 for the send and 1 for the verified read.
    const Row rows[] = {
        {"send", Exchange::Send, Program::Tarvel},
        {"read (verified)", Exchange::Read, Program::Tarvel},
        {"read --single (one pass)", Exchange::Read, Program::TarvelSingle},
        {"read, reference reader", Exchange::Read, Program::ReferenceReader},
    };
    const double onePass = seconds(static_cast<std::int64_t>(kReadPassBytes) * kByteNs);
    std::vector<std::vector<double>> turnarounds(std::size(rows));
    std::vector<double> sendElapsed, readElapsed;
    CleanFigures& clean = runner.clean;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const Row& row = rows[k];
        const int runs =
            runner.options().cleanRuns > 0 ? runner.options().cleanRuns : runner.runs();
        for (int r = 1; r <= runs; ++r) {
            const std::string name = runner.nameFor(row.exchange, "clean");
            Measured m = runner.transfer(row.exchange, {Fault::None, 0, 0, r}, name, row.program);
            const bool send = row.exchange == Exchange::Send;
            const bool verified = !send && row.program == Program::Tarvel;
            // Tested before this run's time is pushed below, because an empty list is what marks
            // the first run.
            if (send && m.completed && sendElapsed.empty())
                runner.keepCleanSend();
            if (verified && m.completed && readElapsed.empty())
                runner.keepCleanRead(name);
            // Every later clean read must save what the first one saved.
            std::string result = m.completed ? "done" : "failed: " + m.reason;
            // A missing comparison becomes -1, so it counts as a difference and clears allDone
            // just as a real one does.
            if (!send && m.completed && row.program != Program::ReferenceReader) {
                const int differing = runner.readAftermath(name, m).differing.value_or(-1);
                if (differing != 0) {
                    clean.allDone = false;
                    result = "**done, " + std::to_string(differing) +
                             " fields differ from the first clean read**";
                }
            }
            if (send)
                sendElapsed.push_back(m.elapsed());
            if (verified)
                readElapsed.push_back(m.elapsed());
            // 1.0 means the line was never idle. If no handshake was answered, elapsed and bytes
            // are both 0 and the ratio is NaN, which std::max drops because it stands second.
            const double ratio = m.elapsed() / m.bound();
            if (send)
                clean.sendRatio = std::max(clean.sendRatio, ratio);
            if (row.program == Program::TarvelSingle)
                clean.singleRatio = std::max(clean.singleRatio, ratio);
            // A verified read's own ratio hides repeated passes, since their bytes raise the bound
            // too: two full passes at line rate give a ratio near 1 but about 2 here.
            if (verified) {
                clean.readOnePass = std::max(clean.readOnePass, m.elapsed() / onePass);
                clean.readPassesMost = std::max(clean.readPassesMost, m.passes);
            }
            // The reference reader stays out of the verdict and the lateness, so a failed run of
            // it leaves allDone alone.
            if (row.program != Program::ReferenceReader) {
                clean.allDone = clean.allDone && m.completed;
                runner.lateness.insert(runner.lateness.end(), m.latenessMs.begin(),
                                       m.latenessMs.end());
            }
            // Pooled, so that the summary row takes its percentiles over all the turnarounds of a
            // transfer and not over per-run figures.
            turnarounds[k].insert(turnarounds[k].end(), m.turnaroundsMs.begin(),
                                  m.turnaroundsMs.end());
            // The strings behind these c_str() calls are temporaries that live until the printf
            // statement ends; moving one out into a const char* would leave it dangling.
            std::printf(
                "| %s | %d | %s | %zu | %.3f s | %.3f s | %.4f | %s | %.2f ms | %.2f ms | %.2f "
                "ms | %s |\n",
                row.label, r, send ? "-" : std::to_string(m.passes).c_str(), m.bytes, m.bound(),
                m.elapsed(), ratio, send ? "-" : formatted("%.3f", m.elapsed() / onePass).c_str(),
                median(m.turnaroundsMs), percentile(m.turnaroundsMs, 0.99),
                percentile(m.turnaroundsMs, 1.0), result.c_str());
            std::fflush(stdout);
        }
    }
    // These rows belong to the same table, so they must come before the blank line that closes it.
    for (std::size_t k = 0; k < std::size(rows); ++k)
        printTurnarounds(rows[k].label, turnarounds[k]);
    std::printf("\n");
    std::printf("The reference reader (`tarvel-line-bench --reference-reader`) only wakes the "
                "dialer and acknowledges every 18 bytes with blocking reads: its turnaround is "
                "what the pseudo-terminal and the scheduler of this machine cost by "
                "themselves.\n\n");
    std::printf("The far end handed answer bytes over %.3f ms after the line would have "
                "delivered them at the median, %.3f ms at the 99th percentile and %.3f ms at "
                "most (%zu hand-overs): that much of the elapsed time is the bench's own.\n\n",
                median(runner.lateness), percentile(runner.lateness, 0.99),
                percentile(runner.lateness, 1.0), runner.lateness.size());
    clean.send = median(sendElapsed);
    clean.read = median(readElapsed);
    clean.sendP99 = percentile(turnarounds[0], 0.99);
    clean.readP99 = percentile(turnarounds[1], 0.99);
}

} // namespace tarvel::bench
