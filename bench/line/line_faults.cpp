// Faults of the line itself: a stray byte, a dialer that falls silent, a
// line that drops. A send rides out the first two; a read discards a pass put
// out of step by a stray byte and fails on a silence; both fail at once on a
// dropped line.

#include "bench/line/runner.h"
#include "bench/line/scenarios.h"

#include <cstdio>

namespace tarvel::bench {
namespace {

// Plays one faulty transfer, looks at what it left behind, and turns both into a verdict, an entry
// in runner.outcomes and a table row. A send is judged by the dialer's records and a read by the
// saved file, against the clean results kept earlier, so cleanTransfers has to come first.
// lineFaults calls it for sends and then reads, spreading the fault points over the transfer.
void lineFault(Runner& runner, Exchange exchange, const Fault& fault) {
    if (!runner.selected(exchange, fault))
        return;
    const bool send = exchange == Exchange::Send;
    const std::string name = runner.nameFor(exchange, "fault");
    const Measured m = runner.transfer(exchange, fault, name);

    std::string afterwards;
    bool intact = false;
    bool fileWritten = false;
    bool doneWrong = false;
    if (send && m.completed) {
        const int differing = runner.recordsDifferingFromClean();
        intact = differing == 0;
        afterwards = intact ? "dialer holds every record"
                            : "**" + std::to_string(differing) + " records differ**";
    } else if (!send) {
        // Looked at even when the read failed, because a failed read is only as expected if it
        // wrote no file.
        const ReadAftermath after = runner.readAftermath(name, m);
        fileWritten = after.fileWritten;
        // An empty optional never equals 0, so a read without a comparison is not intact.
        intact = m.completed && after.differing == 0;
        if (m.completed)
            afterwards =
                intact ? "file as the clean read"
                       : "**" + std::to_string(after.differing.value_or(-1)) + " fields differ**";
        else
            afterwards = fileWritten ? "**file written**" : "no file";
    }
    // Kept apart from asExpected: the program reported success but the data differs.
    doneWrong = m.completed && !intact;

    // Only the start of the message has to match. For a send fileWritten stays false, so that
    // condition bears on reads alone.
    const auto failedWith = [&](const char* reason) {
        return !m.completed && m.reason.starts_with(reason) && !fileWritten;
    };
    bool asExpected = false;
    switch (fault.kind) {
    case Fault::Stray:
        asExpected = intact;
        break;
    case Fault::Silence:
        asExpected = send ? intact : failedWith("The dialer stopped answering");
        break;
    case Fault::Drop:
        asExpected = failedWith("The connection to the dialer was lost");
        break;
    default:
        break;
    }
    // A run killed at kRunLimit is never as expected, whatever else matched.
    asExpected = asExpected && !m.hung;
    runner.outcomes.push_back({exchange, fault, m.completed, asExpected, m.hung, doneWrong,
                               m.elapsed() / (send ? runner.clean.send : runner.clean.read),
                               m.passes, m.faultToExit()});
    // Empty when the transfer completed or the fault never struck; the cell is then left blank.
    const auto toExit = m.faultToExit();
    std::printf(
        "| %s | %s | %d | %s | %s | %s | %.3f s | %.2f | %s | %s |\n", send ? "send" : "read",
        fault.label().c_str(), fault.run, m.completed ? "done" : ("failed: " + m.reason).c_str(),
        asExpected ? "yes" : "**no**",
        (send ? std::to_string(m.resends) + " resends" : std::to_string(m.passes) + " passes")
            .c_str(),
        m.elapsed(), m.elapsed() / (send ? runner.clean.send : runner.clean.read),
        toExit ? formatted("%.3f s", *toExit).c_str() : "", afterwards.c_str());
    std::fflush(stdout);
}

} // namespace

void lineFaults(Runner& runner) {
    std::printf("### Faults of the line\n\n");
    std::printf("Elapsed runs from the first handshake to the last byte, or to the program's "
                "exit when it fails; \"vs clean\" divides it by the median clean run of the "
                "same transfer. \"Fault to exit\" is the time from the fault (the silence "
                "begins, the line drops, the stray byte arrives) to the program's exit.\n\n");
    std::printf("| transfer | fault | run | result | as expected | resends or passes | elapsed | "
                "vs clean | fault to exit | afterwards |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (Exchange e : {Exchange::Send, Exchange::Read}) {
        const int span = e == Exchange::Send ? dialer::kSendRecords : dialer::kReadFrames;
        // The remainder plus 1 keeps the point within 1 to span. With the 335 frames of a read,
        // runs 1 to 4 strike at 138, 235, 332 and, wrapped round, 94.
        for (int r = 1; r <= runner.runs(); ++r)
            lineFault(runner, e, {Fault::Stray, 0, 1 + (40 + 97 * r) % span, r});
        for (int r = 1; r <= runner.runs(); ++r)
            lineFault(runner, e, {Fault::Silence, 0, 1 + (20 + 89 * r) % span, r});
        // Drops start at the middle and move on by one per run: 167, 168, 169 for a read.
        for (int r = 1; r <= runner.runs(); ++r)
            lineFault(runner, e, {Fault::Drop, 0, span / 2 + r - 1, r});
    }
    std::printf("\n");
}

} // namespace tarvel::bench
