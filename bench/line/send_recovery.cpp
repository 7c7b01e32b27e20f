// The send on a line that damages echoes: every record must end confirmed,
// at little more than what the resends themselves cost on the line.

#include "bench/line/rich_configuration.h"
#include "bench/line/runner.h"
#include "bench/line/scenarios.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "link/send_transfer.h"

#include <cmath>
#include <cstdio>

namespace tarvel::bench {
namespace {

// At 5 % a send fails by chance, if at all, rarely: ten runs show it.
constexpr int kFivePercentRuns = 10;

void damagedSend(Runner& runner, const Fault& fault) {
    if (!runner.selected(Exchange::Send, fault))
        return;
    const std::string name = runner.nameFor(Exchange::Send, "damaged");
    const Measured m = runner.transfer(Exchange::Send, fault, name);
    const int differing = m.completed ? runner.recordsDifferingFromClean() : 0;
    const bool asExpected = m.completed && differing == 0;
    const std::string afterwards = !m.completed ? ""
                                   : differing == 0
                                       ? "dialer holds every record"
                                       : "**" + std::to_string(differing) + " records differ**";
    std::printf("| %s | %d | %s | %d | %.3f s | %.2f | %s | %s |\n", fault.label().c_str(),
                fault.run, m.completed ? "done" : ("failed: " + m.reason).c_str(), m.resends,
                m.elapsed(), m.elapsed() / runner.clean.send, afterwards.c_str(),
                asExpected ? "yes" : "**no**");
    std::fflush(stdout);
    runner.outcomes.push_back({Exchange::Send, fault, m.completed, asExpected, m.hung,
                               m.completed && differing != 0, m.elapsed() / runner.clean.send, 0,
                               m.faultToExit()});
}

// What the damage rates do to a send of this configuration by chance alone: a
// record fails when more answers in a row than the resends allow are damaged
// in a compared byte.
void damageOdds() {
    const RecordTable table = fill(richConfiguration(), LocalTime{});
    std::printf("### Damage by chance\n\n");
    std::printf("For the rich configuration's compare lengths (the bytes of each echo that are "
                "checked), assuming each answer byte is damaged independently, with %d resends "
                "of one record allowed:\n\n",
                SendTransfer::kMaxResends);
    std::printf("| damaged answer bytes | expected resends per send | the line's own cost, "
                "times a clean send | chance that a send fails |\n|---|---|---|---|\n");
    for (double rate : {0.001, 0.01, 0.05}) {
        double resends = 0;
        double allConfirmed = 1;
        for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
            const auto m = static_cast<double>(frameOf(table[k]).compareLength);
            const double damaged = 1 - std::pow(1 - rate, m);
            resends += damaged / (1 - damaged);
            allConfirmed *= 1 - std::pow(damaged, 1 + SendTransfer::kMaxResends);
        }
        // Each resend costs a frame and its echo on the line, as a record does.
        std::printf("| %g%% | %.1f | %.2f | %s |\n", rate * 100, resends,
                    1 + resends / RecordTable::kLast, chanceText((1 - allConfirmed) * 100).c_str());
    }
    std::printf("\n");
}

} // namespace

void sendRecovery(Runner& runner) {
    std::printf("### Send on a damaging line\n\n");
    std::printf("\"Vs clean\" divides elapsed by the median clean send; after a completed send "
                "the emulator's memory is compared with that after the first clean send. 5%% "
                "runs %d times.\n\n",
                kFivePercentRuns);
    std::printf("| fault | run | result | resends | elapsed | vs clean | afterwards | as "
                "expected |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (double rate : {0.001, 0.01})
        for (int r = 1; r <= runner.runs(); ++r)
            damagedSend(runner, {Fault::Damage, rate, 0, r});
    for (int r = 1; r <= kFivePercentRuns; ++r)
        damagedSend(runner, {Fault::Damage, 0.05, 0, r});
    std::printf("\n");
    damageOdds();
}

} // namespace tarvel::bench
