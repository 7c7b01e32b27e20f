/*
 * Plays a serial port whose far end is called directly: write() gets the emulator's whole answer
 * at once, cuts it into pieces and queues each as a task. When a task runs, it appends its piece
 * to received_, which read() empties from the front. Every task carries the value opening_ had
 * when it was queued, and opening, closing or losing the line advances that count, so older tasks
 * do nothing.
 */
#include "emulator/emulator_line.h"

#include "link/failure.h"

#include <algorithm>
#include <stdexcept>

namespace tarvel {

EmulatorLine::EmulatorLine(DialerEmulator& emulator, Post post, Clock clock)
    : emulator_(emulator), post_(std::move(post)), clock_(std::move(clock)) {}

void EmulatorLine::close() {
    if (!open_)
        return;
    open_ = false;
    ++opening_;
    received_.clear();
    if (dialerSeesOpenAndClose_)
        emulator_.reset();
}

void EmulatorLine::setDeviceName(const std::string& name) {
    if (open_)
        throw std::logic_error("EmulatorLine: device name set while the line is open");
    name_ = name;
}

void EmulatorLine::open() {
    if (open_)
        return;
    if (!plugged_)
        throw LinkError(Message(TARVEL_MESSAGE("Specified device not found (%1)."), {name_}),
                        Message(hints::kCableAndPort));
    open_ = true;
    ++opening_;
    received_.clear();
    if (dialerSeesOpenAndClose_)
        emulator_.reset();
}

std::size_t EmulatorLine::write(std::span<const std::uint8_t> bytes) {
    if (!open_)
        return 0;
    EmulatorAnswer answer = emulator_.receive(bytes, clock_());
    // An empty answer makes the step 0, but then the loop body never runs. With 20 bytes and a
    // piece size of 8, the pieces are 8, 8 and 4 bytes.
    const std::size_t piece = pieceSize_ == 0 ? answer.bytes.size() : pieceSize_;
    for (std::size_t from = 0; from < answer.bytes.size(); from += piece) {
        const auto first = answer.bytes.begin() + static_cast<std::ptrdiff_t>(from);
        const auto last = answer.bytes.begin() +
                          static_cast<std::ptrdiff_t>(std::min(answer.bytes.size(), from + piece));
        postForThisOpening([this, bytes = std::vector<std::uint8_t>(first, last)]() mutable {
            deliver(std::move(bytes));
        });
    }
    if (answer.lineDropped)
        postForThisOpening([this] { lose(); });
    return bytes.size();
}

std::size_t EmulatorLine::read(std::span<std::uint8_t> bytes) {
    const std::size_t count = std::min(bytes.size(), received_.size());
    std::copy_n(received_.begin(), count, bytes.begin());
    received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

void EmulatorLine::postForThisOpening(std::function<void()> task) {
    post_([alive = std::weak_ptr<int>(alive_), this, opening = opening_, task = std::move(task)] {
        // The order matters: once the line is destroyed, reading opening_ through `this` would
        // touch freed memory.
        if (alive.expired() || opening != opening_)
            return;
        task();
    });
}

void EmulatorLine::deliver(std::vector<std::uint8_t> piece) {
    received_.insert(received_.end(), piece.begin(), piece.end());
    if (onBytesArrived)
        onBytesArrived(received_.size());
}

void EmulatorLine::lose() {
    open_ = false;
    plugged_ = false;
    ++opening_;
    received_.clear();
    // Called last, so that a handler looking at the line finds it closed, unplugged and empty.
    if (onLineLost)
        onLineLost();
}

} // namespace tarvel
