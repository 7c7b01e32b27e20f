/*
 * Turns the traffic of a serial line into time-stamped text, one line per event. TracedLine stands
 * in front of another SerialLine, forwards each call and callback, and reports to the LineTrace it
 * was given, if there is one. LineTrace formats the bytes and keeps just enough state, the last
 * record frame and the bytes read since the last write, to add notes on retries and acknowledged
 * answers. Reports, notes and events alike end in add, which stores the line before handing it to
 * onLine.
 */
#include "link/line_trace.h"

#include "link/read_transfer.h"
#include "link/record_frame.h"

#include <cstdio>

namespace tarvel {

std::string spacedHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        // High nibble first, so 0x3C gives "3C" and 0x0A keeps its leading zero.
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

LineTrace::LineTrace()
    : LineTrace([start = std::chrono::steady_clock::now()] {
          // The start time is captured when the trace is constructed, so clear() does not reset
          // the stamps.
          return std::chrono::duration_cast<std::chrono::milliseconds>(
              std::chrono::steady_clock::now() - start);
      }) {}

LineTrace::LineTrace(Clock clock) : clock_(std::move(clock)) {}

void LineTrace::add(const std::string& what) {
    char stamp[32];
    // Milliseconds become seconds with three decimals: 512 gives "[   0.512] ".
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", static_cast<double>(clock_().count()) / 1000.0);
    const std::string line = stamp + what + "\n";
    text_ += line;
    if (onLine)
        onLine(line);
}

void LineTrace::written(std::span<const std::uint8_t> bytes, std::size_t count) {
    // An acknowledgement ends the answer before it: a whole frame, or not.
    if (bytes.size() == 1 && bytes[0] == ReadTransfer::kAckByte && !readSinceWrite_.empty())
        note(readSinceWrite_.size() == kFrameSize
                 ? "answer frame " + spacedHex(std::span(readSinceWrite_).first(2))
                 : "answer of " + std::to_string(readSinceWrite_.size()) +
                       " bytes, not a whole frame");
    // Cleared on every write, acknowledgement or not, so the next answer is measured only by bytes
    // read after this point.
    readSinceWrite_.clear();
    add("> " + spacedHex(bytes) +
        (count == bytes.size() ? "" : " (" + std::to_string(count) + " written)"));
    if (bytes.size() != kFrameSize)
        return;
    // A record frame: its address, and whether it goes out again.
    const std::vector<std::uint8_t> frame(bytes.begin(), bytes.end());
    // Compare before lastFrame_ is overwritten below. The same frame written three times running
    // counts 0, 1, 2; one-byte writes in between return earlier and do not break the run.
    sameFrameAgain_ = frame == lastFrame_ ? sameFrameAgain_ + 1 : 0;
    lastFrame_ = frame;
    const std::string address = spacedHex(bytes.first(2));
    note(sameFrameAgain_ == 0
             ? "record frame " + address
             : "record frame " + address + " again (" + std::to_string(sameFrameAgain_) +
                   (sameFrameAgain_ == 1 ? " retry)" : " retries)"));
}

void LineTrace::read(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    readSinceWrite_.insert(readSinceWrite_.end(), bytes.begin(), bytes.end());
    add("< " + spacedHex(bytes));
}

void LineTrace::clear() {
    text_.clear();
    lastFrame_.clear();
    readSinceWrite_.clear();
    sameFrameAgain_ = 0;
}

void LineTrace::note(const std::string& what) {
    add("= " + what);
}

void LineTrace::event(const std::string& what) {
    add(what);
}

std::string verdictNote(ReadBackOutcome outcome) {
    switch (outcome) {
    case ReadBackOutcome::Holds:
        return "verdict: the dialer holds what was sent";
    case ReadBackOutcome::Differs:
        return "verdict: the dialer holds other values than were sent";
    case ReadBackOutcome::NotConfirmed:
        return "verdict: the read-back could not confirm what the dialer holds";
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

TracedLine::TracedLine(SerialLine& inner) : inner_(inner) {
    // The handlers are looked up when the event comes, so a caller may set them after
    // construction.
    inner_.onBytesArrived = [this](std::size_t count) {
        if (onBytesArrived)
            onBytesArrived(count);
    };
    inner_.onLineLost = [this] {
        if (trace_)
            trace_->event("line lost");
        if (onLineLost)
            onLineLost();
    };
}

TracedLine::~TracedLine() {
    // The callbacks capture this, so they must be gone before the object is; inner_ has to outlive
    // it.
    inner_.onBytesArrived = nullptr;
    inner_.onLineLost = nullptr;
}

void TracedLine::close() {
    // Ask before closing, since the line is no longer open afterwards; closing a line that is not
    // open leaves no entry.
    if (trace_ && inner_.isOpen())
        trace_->event("close " + inner_.deviceName());
    inner_.close();
}

void TracedLine::open() {
    if (trace_)
        trace_->event("open " + inner_.deviceName());
    try {
        inner_.open();
    } catch (const LinkError& e) {
        if (trace_)
            trace_->note(std::string("not opened: ") + e.what());
        throw;
    }
}

std::size_t TracedLine::write(std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    try {
        written = inner_.write(bytes);
    } catch (const LinkError& e) {
        // A refused write is only noted: the retry count and the collected answer bytes stay as
        // they were.
        if (trace_)
            trace_->note("> " + spacedHex(bytes) + " refused: " + e.what());
        throw;
    }
    if (trace_)
        trace_->written(bytes, written);
    return written;
}

std::size_t TracedLine::read(std::span<std::uint8_t> bytes) {
    const std::size_t count = inner_.read(bytes);
    // Only the first count bytes were filled by this read; the rest of the buffer is not line
    // data.
    if (trace_)
        trace_->read(bytes.first(count));
    return count;
}

} // namespace tarvel
