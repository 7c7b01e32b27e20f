#pragma once
// Scripted serial lines, a listener that records what a transfer reports, and
// a virtual clock, for driving a Session without a port or a timer. The tests
// and the fuzz targets share them.

#include "link/session.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tarvel::testing {

using Bytes = std::vector<std::uint8_t>;

// What every scripted line does alike: open or closed, a name, and the bytes
// that arrived waiting to be read. How it takes writes is the fake's own.
class ScriptedLine : public SerialLine {
public:
    bool isOpen() const override { return open_; }
    void close() override {
        if (open_)
            ++closes;
        open_ = false;
    }
    void setDeviceName(const std::string& name) override { name_ = name; }
    std::string deviceName() const override { return name_; }
    void open() override {
        open_ = true;
        ++opens;
    }
    std::size_t read(std::span<std::uint8_t> bytes) override {
        std::size_t n = 0;
        while (n < bytes.size() && !incoming_.empty()) {
            bytes[n++] = incoming_.front();
            incoming_.pop_front();
        }
        return n;
    }

    int opens = 0;
    int closes = 0;

protected:
    // One receive event: `bytes` join what waits to be read.
    void arrive(std::span<const std::uint8_t> bytes) {
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
        if (onBytesArrived)
            onBytesArrived(incoming_.size());
    }
    // What waits to be read is gone.
    void dropIncoming() { incoming_.clear(); }
    // The device went away under the line; what waited goes too when `dropInput`.
    void goAway(bool dropInput) {
        open_ = false;
        if (dropInput)
            incoming_.clear();
        if (onLineLost)
            onLineLost();
    }

private:
    bool open_ = false;
    std::string name_;
    std::deque<std::uint8_t> incoming_;
};

// Records every write; opening and writing fail when told to.
class FakeLine : public ScriptedLine {
public:
    void open() override {
        ++openAttempts;
        if (openFailure)
            throw *openFailure;
        if (openError)
            throw LinkError(*openError);
        ScriptedLine::open();
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        if (writeRefusal)
            throw LinkError(*writeRefusal);
        writes.emplace_back(bytes.begin(), bytes.end());
        const std::size_t count = writeCount ? writeCount(bytes) : (isOpen() ? bytes.size() : 0);
        if (onWrite)
            onWrite(writes.back());
        return count;
    }

    // One receive event carrying `bytes`.
    void deliver(const Bytes& bytes) { arrive(bytes); }
    void loseLine() { goAway(false); }
    // Writes since the last call.
    std::vector<Bytes> takeWrites() { return std::exchange(writes, {}); }

    // Every write from now on reports 0 bytes written.
    void takeNothing() {
        writeCount = [](std::span<const std::uint8_t>) { return std::size_t{0}; };
    }

    std::vector<Bytes> writes;
    int openAttempts = 0;                 // opens and refused opens
    std::optional<LinkError> openFailure; // thrown as it is, before openError
    std::optional<std::string> openError;
    std::optional<std::string> writeRefusal;
    std::function<std::size_t(std::span<const std::uint8_t>)> writeCount; // default: all
    std::function<void(const Bytes&)> onWrite;                            // after recording
};

class RecordingListener : public SessionListener {
public:
    void viewChanged(const TransferView& view) override { views.push_back(view); }
    void writeNotCompleted() override { ++notCompleted; }
    void writeRefused(const LinkError& error) override { refusals.push_back(error.what()); }
    void finished(const TransferResult& r) override {
        ++finishCount;
        result = r;
        if (onFinished)
            onFinished(r);
    }
    void deadlineChanged(std::optional<TimePoint> next) override { deadline = next; }

    const TransferView& view() const { return views.back(); }

    std::vector<TransferView> views;
    int notCompleted = 0;
    std::vector<std::string> refusals;
    int finishCount = 0;
    std::optional<TransferResult> result;
    std::optional<TimePoint> deadline;
    std::function<void(const TransferResult&)> onFinished;
};

struct VirtualClock {
    TimePoint now{0};
    Session::Clock clock() {
        return [this] { return now; };
    }
};

// A line, a listener, a clock and a session over them.
struct SessionRig {
    FakeLine line;
    RecordingListener listener;
    VirtualClock time;
    Session session{line, listener, time.clock()};

    // Moves virtual time to the next deadline and runs it; false when none.
    bool runNextDeadline() {
        const auto next = session.nextDeadline();
        if (!next)
            return false;
        time.now = std::max(time.now, *next);
        session.advance();
        return true;
    }
    void advanceBy(std::chrono::milliseconds span) {
        const TimePoint end = time.now + span;
        while (const auto next = session.nextDeadline()) {
            if (*next > end)
                break;
            time.now = *next;
            session.advance();
        }
        time.now = end;
        session.advance();
    }
};

inline Bytes bytesOf(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values)
        b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

} // namespace tarvel::testing
