#pragma once
// What a driver's transfers say, noted in the trace of the line they run
// over: each read's pass and how each transfer ended.

#include "link/line_trace.h"
#include "link/transfer.h"

#include <string>

namespace tarvel {

class TransferDriver;

// Notes into `line`'s trace, whichever it records into when the driver speaks.
void noteTransfers(TransferDriver& driver, TracedLine& line);

// "done", "cancelled", "failed: The dialer did not answer." ...
std::string endNote(const TransferResult& result);

} // namespace tarvel
