// The goals, each with what the runs measured and a verdict.

#include "bench/line/runner.h"
#include "bench/line/scenarios.h"
#include "bench/process.h"

#include <algorithm>
#include <cstdio>

namespace tarvel::bench {
namespace {

// The runs that one goal looks at, summed up. With no completed run, worst stays 0 and would pass
// an upper limit, so a goal on worst has to look at the counts as well.
struct Tally {
    int runs = 0;
    int completed = 0;
    int expected = 0;
    double worst = 0; // vs clean, of the completed runs
    // Kept one by one because the median needs them all.
    std::vector<double> vsClean;
};

// Goes through the outcomes once and counts those that pick accepts; the flags add as 0 or 1. The
// ratio of a run that did not complete is left out: a failed read from the noise rows stores 0,
// and a failed send the time until it gave up, and neither says what a transfer costs.
template <typename Pick> Tally tally(const std::vector<Outcome>& outcomes, Pick pick) {
    Tally t;
    for (const Outcome& o : outcomes) {
        if (!pick(o))
            continue;
        ++t.runs;
        t.completed += o.completed;
        t.expected += o.asExpected;
        if (o.completed) {
            t.worst = std::max(t.worst, o.vsClean);
            t.vsClean.push_back(o.vsClean);
        }
    }
    return t;
}

// Exact comparison of doubles works here because the rate is the same literal that sendRecovery
// put into the fault. A rate reached by arithmetic could miss by the last bit.
bool damagedSend(const Outcome& o, double rate) {
    return o.exchange == Exchange::Send && o.fault.kind == Fault::Damage && o.fault.rate == rate;
}

} // namespace

// Reads what the earlier families left in the runner and changes nothing there. A missed goal
// shows only in the table: nothing is returned, and main still exits with 0.
void targets(const Runner& runner) {
    const CleanFigures& c = runner.clean;
    const std::vector<Outcome>& all = runner.outcomes;
    std::printf("### Targets\n\n");
    std::printf("| goal | measured | |\n|---|---|---|\n");
    std::printf("| clean send and reads complete | %s | %s |\n",
                c.allDone ? "all runs done" : "a clean run failed", verdict(c.allDone));
    std::printf("| elapsed / line-rate bound at most 1.02 (send, one-pass read) | send %.4f, read "
                "--single %.4f (worst run) | %s |\n",
                c.sendRatio, c.singleRatio, verdict(c.sendRatio <= 1.02 && c.singleRatio <= 1.02));
    // Two passes for a site's usual configuration, three when every list and
    // text is full; each pass adds the line-rate bound of one and its turnaround.
    const bool typical = runner.options().typical;
    const int passes = typical ? 2 : 3;
    // Whole passes plus a small allowance: 0.03 of a pass over two, 0.05 over three. Three passes
    // at 1.01 each come to 3.03 and are within 3.05.
    const double most = typical ? 2.03 : 3.05;
    // Both parts must hold: the worst ratio below the limit, and the highest pass count equal to
    // the expected one, not merely no higher.
    std::printf("| clean verified read of the %s configuration in %d passes, under %.2f × the "
                "one-pass bound | %.3f × (worst run), at most %d passes | %s |\n",
                typical ? "typical" : "rich", passes, most, c.readOnePass, c.readPassesMost,
                verdict(c.readOnePass < most && c.readPassesMost == passes));
    std::printf("| turnaround 99th percentile under 2 ms | send %.2f ms, verified read %.2f ms | "
                "%s |\n",
                c.sendP99, c.readP99, verdict(c.sendP99 < 2 && c.readP99 < 2));

    int readsDoneWrong = 0, reads = 0;
    for (const Outcome& o : all)
        if (o.exchange == Exchange::Read) {
            ++reads;
            readsDoneWrong += o.doneWrong;
        }
    std::printf("| no read ends done with a field that differs from the dialer's memory | %d of "
                "%d fault runs | %s |\n",
                readsDoneWrong, reads, verdict(readsDoneWrong == 0));
    const Tally damagedReads = tally(all, [](const Outcome& o) {
        return o.exchange == Exchange::Read && o.fault.kind == Fault::Damage;
    });
    std::printf("| a damaged read saves the clean read's file, or fails naming fields and saves "
                "nothing | %d of %d (%d done) | %s |\n",
                damagedReads.expected, damagedReads.runs, damagedReads.completed,
                verdict(damagedReads.expected == damagedReads.runs));
    const Tally lost = tally(all, [](const Outcome& o) { return o.fault.kind == Fault::LostByte; });
    std::printf("| a read with one lost byte completes with the clean read's file | %d of %d | "
                "%s |\n",
                lost.expected, lost.runs, verdict(lost.expected == lost.runs));

    // The verdict rests on the worst run, the median is only shown. Ratios of 1.05, 1.10 and 1.25
    // print a median of 1.10 and still miss the goal.
    const Tally one = tally(all, [](const Outcome& o) { return damagedSend(o, 0.01); });
    std::printf("| send with 1%% damage at most 1.20 × clean | median %.2f, worst %.2f × (%d of "
                "%d done) | %s |\n",
                median(one.vsClean), one.worst, one.completed, one.runs,
                verdict(one.completed == one.runs && one.worst <= 1.20));
    const Tally five = tally(all, [](const Outcome& o) { return damagedSend(o, 0.05); });
    // The count is checked too, so that a handful of runs that all completed cannot meet a goal
    // stated for ten.
    std::printf("| send with 5%% damage: 10 of 10 complete | %d of %d | %s |\n", five.completed,
                five.runs, verdict(five.runs >= 10 && five.completed == five.runs));
    // Needs at least one completed run, as worst would otherwise be 0 and pass.
    std::printf("| send with 5%% damage at most 2.4 × clean | median %.2f, worst %.2f × | %s |\n",
                median(five.vsClean), five.worst, verdict(five.completed > 0 && five.worst <= 2.4));
    // Takes the damaged sends of every rate together. With three runs a rate, sendRecovery
    // contributes 3 + 3 + 10 = 16.
    const Tally sends = tally(all, [](const Outcome& o) {
        return o.exchange == Exchange::Send && o.fault.kind == Fault::Damage;
    });
    std::printf("| damaged sends complete, every record confirmed | %d of %d | %s |\n",
                sends.expected, sends.runs, verdict(sends.expected == sends.runs));

    int expected = 0, hung = 0;
    double slowest = 0, slowestDrop = 0;
    for (const Outcome& o : all) {
        expected += o.asExpected;
        hung += o.hung;
        // Runs without this time are passed over, not counted as 0.
        if (o.faultToExit) {
            // The reference chooses which maximum the next line raises. Dropped lines have their
            // own because their limit is far tighter; a drop that took 13 s would miss the 0.1 s
            // goal and leave the 12 s one untouched.
            double& worst = o.fault.kind == Fault::Drop ? slowestDrop : slowest;
            worst = std::max(worst, *o.faultToExit);
        }
    }
    // Converted because the %d below takes an int, not a size_t.
    const int runs = static_cast<int>(all.size());
    std::printf("| every fault run ends as it should | %d of %d | %s |\n", expected, runs,
                verdict(expected == runs));
    std::printf("| nothing hangs | %d of %d runs hung | %s |\n", hung, runs, verdict(hung == 0));
    std::printf("| a failure is named within 12 s of its fault | slowest %.3f s to exit | %s |\n",
                slowest, verdict(slowest < 12));
    std::printf("| a dropped line fails at once (under 0.1 s) | slowest %.3f s to exit | %s |\n\n",
                slowestDrop, verdict(slowestDrop < 0.1));
}

} // namespace tarvel::bench
