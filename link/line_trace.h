#pragma once
// A transfer's trace: every byte written and read, time-stamped from the
// trace's start, with what the bytes mean where the line can tell (a record
// frame, a frame written again, an answer frame acknowledged) and what the transfer said (passes,
// its end, the read-back's verdict). One line each: "[   0.512] > AA",
// "[   0.530] < 06 ...", "[   0.531] = record frame 01 0A". `--trace` prints
// these lines as they come; the history keeps them beside the transfer.

#include "link/read_back.h"
#include "link/serial_line.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

class LineTrace {
public:
    // Time since the trace began.
    using Clock = std::function<std::chrono::milliseconds()>;
    // The steady clock from now.
    LineTrace();
    explicit LineTrace(Clock clock);

    void written(std::span<const std::uint8_t> bytes, std::size_t count);
    void read(std::span<const std::uint8_t> bytes);
    // "= what": what the bytes mean, or what the transfer said.
    void note(const std::string& what);
    // "what" as it is, for the line's own events ("open ttyUSB0", "line lost").
    void event(const std::string& what);

    // Forgets every line so far; the clock runs on.
    void clear();

    // Every line so far, each ending in "\n".
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // Told each line as it is added, with its "\n" (`--trace` prints it).
    std::function<void(const std::string& line)> onLine;

private:
    void add(const std::string& what);

    Clock clock_;
    std::string text_;
    std::vector<std::uint8_t> lastFrame_;
    std::vector<std::uint8_t> readSinceWrite_;
    int sameFrameAgain_ = 0;
};

// A serial line that records into a trace whatever goes over it; with no
// trace it only passes everything on.
class TracedLine final : public SerialLine {
public:
    explicit TracedLine(SerialLine& inner);
    ~TracedLine() override;

    // The trace of the transfers from now on; null records nothing.
    void recordInto(LineTrace* trace) { trace_ = trace; }
    LineTrace* trace() const { return trace_; }

    bool isOpen() const override { return inner_.isOpen(); }
    void close() override;
    void setDeviceName(const std::string& name) override { inner_.setDeviceName(name); }
    std::string deviceName() const override { return inner_.deviceName(); }
    void open() override;
    std::size_t write(std::span<const std::uint8_t> bytes) override;
    std::size_t read(std::span<std::uint8_t> bytes) override;

private:
    SerialLine& inner_;
    LineTrace* trace_ = nullptr;
};

// "20 00 0A": bytes as a trace writes them, spaced capital hex.
std::string spacedHex(std::span<const std::uint8_t> bytes);

// "verdict: the dialer holds what was sent" ...: what a read-back after a send found.
std::string verdictNote(ReadBackOutcome outcome);

} // namespace tarvel
