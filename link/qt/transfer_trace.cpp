/*
 * Puts a driver's read passes and transfer ends into words and notes them in the line's trace. The
 * notes hang on two of the driver's signals, and one that comes while the line has no trace is
 * dropped.
 */
#include "link/qt/transfer_trace.h"

#include "link/qt/transfer_driver.h"

namespace tarvel {

std::string endNote(const TransferResult& result) {
    switch (result.outcome) {
    case Outcome::Done:
        // A handshake time wins over a pass count: without one, 3 passes give "done after 3
        // passes", 1 gives "done after 1 pass" and 0 just "done".
        return result.handshakeTime
                   ? "done: answered in " + std::to_string(result.handshakeTime->count()) + " ms"
                   : (result.passes > 0 ? "done after " + std::to_string(result.passes) +
                                              (result.passes == 1 ? " pass" : " passes")
                                        : std::string("done"));
    case Outcome::Cancelled:
        return result.partlySent ? "cancelled, the dialer left half written" : "cancelled";
    case Outcome::Failed:
        return "failed: " + result.failure.message +
               (result.partlySent ? " (the dialer left half written)" : "");
    }
    return {};
}

void noteTransfers(TransferDriver& driver, TracedLine& line) {
    // The connections last as long as the driver and hold `line` by reference, so the line must
    // outlive them. A second call for the same driver would note everything twice.
    QObject::connect(&driver, &TransferDriver::passesChanged, &driver,
                     [&line](int pass, int most, int unconfirmed) {
                         if (LineTrace* trace = line.trace())
                             trace->note("pass " + std::to_string(pass) + " of at most " +
                                         std::to_string(most) + ": " + std::to_string(unconfirmed) +
                                         (unconfirmed == 1 ? " field" : " fields") +
                                         " not yet confirmed");
                     });
    QObject::connect(&driver, &TransferDriver::finished, &driver,
                     [&line](const TransferResult& result) {
                         if (LineTrace* trace = line.trace())
                             trace->note(endNote(result));
                     });
}

} // namespace tarvel
