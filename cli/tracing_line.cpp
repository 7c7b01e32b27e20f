/*
 * Wraps a serial line: open, close, write and read go on to it and leave a time-stamped trace on
 * stderr. Events come the other way: the constructor takes over the inner line's two callbacks,
 * which then call this object's own. Those callbacks capture `this`, so the destructor clears
 * them, and the inner line has to outlive this object.
 */
#include "cli/tracing_line.h"

#include "cli/cli_support.h"

#include <cstdio>

namespace tarvel::cli {

namespace {

std::string spaced(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes)
        text += (text.empty() ? "" : " ") + hexDigits(&b, 1);
    return text;
}

} // namespace

TracingLine::TracingLine(SerialLine& inner) : inner_(inner) {
    clock_.start();
    inner_.onBytesArrived = [this](std::size_t count) {
        if (onBytesArrived)
            onBytesArrived(count);
    };
    inner_.onLineLost = [this] {
        trace("line lost");
        if (onLineLost)
            onLineLost();
    };
}

TracingLine::~TracingLine() {
    inner_.onBytesArrived = nullptr;
    inner_.onLineLost = nullptr;
}

void TracingLine::close() {
    if (inner_.isOpen())
        trace("close " + inner_.deviceName());
    inner_.close();
}

void TracingLine::open() {
    trace("open " + inner_.deviceName());
    inner_.open();
}

std::size_t TracingLine::write(std::span<const std::uint8_t> bytes) {
    const std::size_t written = inner_.write(bytes);
    // Traced after the call, when the count is known: 1 byte taken of 2 gives "> AA 1F (1
    // written)".
    trace("> " + spaced(bytes) +
          (written == bytes.size() ? "" : " (" + std::to_string(written) + " written)"));
    return written;
}

std::size_t TracingLine::read(std::span<std::uint8_t> bytes) {
    const std::size_t count = inner_.read(bytes);
    if (count > 0)
        trace("< " + spaced(bytes.first(count)));
    return count;
}

void TracingLine::trace(const std::string& what) const {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%8.3f] ", static_cast<double>(clock_.elapsed()) / 1000.0);
    writeErr(stamp + what + "\n");
}

} // namespace tarvel::cli
