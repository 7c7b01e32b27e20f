// The verified read on a damaging line: it must end with the clean read's
// file, or fail naming the fields it could not confirm and write nothing.
// Ending done with any field that differs is a defect.

#include "bench/line/runner.h"
#include "bench/line/scenarios.h"

#include "link/read_transfer.h"

#include <cstdio>

namespace tarvel::bench {
namespace {

// Runs one faulty read, judges it, prints its table row and records the outcome in the runner. A
// fault that the selection leaves out returns before nameFor(), so it asks for no name and prints
// no row.
void verifiedRead(Runner& runner, const Fault& fault) {
    if (!runner.selected(Exchange::Read, fault))
        return;
    const std::string name = runner.nameFor(Exchange::Read, "verified");
    const Measured m = runner.transfer(Exchange::Read, fault, name);
    const ReadAftermath after = runner.readAftermath(name, m);
    // differing is optional, and an empty one does not equal 0: a program that ends done without a
    // file to compare is not intact.
    const bool intact = m.completed && after.differing == 0;
    // A failure counts as a proper one when no file was written, no unknown names were found, and
    // the reason either comes with named fields or says that none was named. The match is on the
    // program's message text, so a change of that wording must be made here too.
    const bool failedNaming =
        !m.completed && !m.hung && !after.fileWritten && after.unknownNames == 0 &&
        m.reason.find("still do not agree") != std::string::npos &&
        (after.namedFields > 0 || m.reason.find("named no field") != std::string::npos);
    // A lost byte must be recovered from, so failing with named fields is accepted for damage
    // alone.
    const bool asExpected = fault.kind == Fault::LostByte ? intact : intact || failedNaming;

    std::string file;
    if (m.completed)
        file = !after.differing ? "**none written**"
               : *after.differing == 0
                   ? "equals the clean read"
                   : "**" + std::to_string(*after.differing) + " fields differ**";
    else
        file = after.fileWritten ? "**written**" : "none written";
    std::string named;
    if (!m.completed) {
        named = std::to_string(after.namedFields) + " field keys";
        if (after.unknownNames > 0)
            named += ", **" + std::to_string(after.unknownNames) + " other lines**";
    }
    const double onePass = seconds(static_cast<std::int64_t>(kReadPassBytes) * kByteNs);
    std::printf("| %s | %d | %s | %d | %.3f s | %.2f | %.2f | %s | %s | %s |\n",
                fault.label().c_str(), fault.run,
                m.completed ? "done" : ("failed: " + m.reason).c_str(), m.passes, m.elapsed(),
                m.elapsed() / onePass, m.elapsed() / runner.clean.read, file.c_str(), named.c_str(),
                asExpected ? "yes" : "**no**");
    std::fflush(stdout);
    // value_or(0) keeps a missing file out of the wrong-read flag; such a run already counts as
    // not expected.
    runner.outcomes.push_back({Exchange::Read, fault, m.completed, asExpected, m.hung,
                               m.completed && after.differing.value_or(0) != 0,
                               m.elapsed() / runner.clean.read, m.passes, m.faultToExit()});
}

} // namespace

// The frame that loses a byte moves with the run, and the remainder keeps it within 1 to
// kSendRecords: with 294 records, run 1 gives 1 + 173 = 174, run 2 gives 287, and run 3 wraps to 1
// + 399 % 294 = 106.
void verifiedReads(Runner& runner) {
    std::printf("### Verified read on a damaging line\n\n");
    std::printf("`tarvel read` with its default of at most 12 passes. Passes are those the "
                "emulator served (handshakes acknowledged); \"vs one pass\" divides elapsed by "
                "the line-rate bound of one pass, \"vs clean\" by the median clean verified "
                "read. The saved file is compared with that of the first clean read; a failed "
                "read must have written none and named on stderr the keys of the fields it "
                "could not confirm.\n\n");
    std::printf("| fault | run | result | passes | elapsed | vs one pass | vs clean | saved file "
                "| fields named | as expected |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (double rate : {0.001, 0.01, 0.05})
        for (int r = 1; r <= runner.runs(); ++r)
            verifiedRead(runner, {Fault::Damage, rate, 0, r});
    // Frames that carry fields, a different one each run.
    for (int r = 1; r <= runner.runs(); ++r)
        verifiedRead(runner, {Fault::LostByte, 0, 1 + (60 + 113 * r) % dialer::kSendRecords, r});
    std::printf("\n");
}

} // namespace tarvel::bench
