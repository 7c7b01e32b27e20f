#pragma once
// An in-process serial line whose far end is a DialerEmulator: the window's
// "Demo dialer" and the in-process tests. Like a real port, the dialer's answer
// does not arrive inside write(): each piece of it is posted to the caller's
// event loop and announced through onBytesArrived when that loop runs it.

#include "emulator/dialer_emulator.h"
#include "link/serial_line.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace tarvel {

class EmulatorLine : public SerialLine {
public:
    // Schedules a task on the caller's event loop, to run after the current one.
    using Post = std::function<void(std::function<void()>)>;
    // The current (virtual) time, passed to the emulator with every write.
    using Clock = std::function<std::chrono::milliseconds()>;

    // The emulator must outlive the line. Tasks posted by a line that is gone
    // do nothing when they run.
    EmulatorLine(DialerEmulator& emulator, Post post, Clock clock);

    bool isOpen() const override { return open_; }
    // Closing resets the dialer's exchange and forgets answers not yet read or
    // still on their way. No pause: time here is virtual.
    void close() override;
    // Throws std::logic_error while open.
    void setDeviceName(const std::string& name) override;
    std::string deviceName() const override { return name_; }
    // Any name opens a plugged dialer. An unplugged one throws LinkError
    // "Specified device not found (<name>)." as a missing device does.
    void open() override;
    // Hands the bytes to the emulator at once and posts its answer; 0 when closed.
    std::size_t write(std::span<const std::uint8_t> bytes) override;
    std::size_t read(std::span<std::uint8_t> bytes) override;

    // A dropped line unplugs the dialer: the line closes, onLineLost is called
    // and open() fails until it is plugged in again.
    void setPlugged(bool plugged) { plugged_ = plugged; }
    bool isPlugged() const { return plugged_; }
    // Posts each answer in pieces of at most this many bytes, one receive event
    // each; 0 (the default) posts every answer whole.
    void setPieceSize(std::size_t bytes) { pieceSize_ = bytes; }
    // Whether opening and closing the line resets the dialer's exchange (the
    // default). A dialer at the end of a real cable sees neither, DTR and RTS
    // being held off: it stays where the last exchange left it.
    void setDialerSeesOpenAndClose(bool sees) { dialerSeesOpenAndClose_ = sees; }

    DialerEmulator& emulator() { return emulator_; }

private:
    // Runs `task` later unless the line is gone or was closed or reopened since.
    void postForThisOpening(std::function<void()> task);
    void deliver(std::vector<std::uint8_t> piece);
    void lose();

    DialerEmulator& emulator_;
    Post post_;
    Clock clock_;
    std::string name_;
    bool open_ = false;
    bool plugged_ = true;
    std::size_t pieceSize_ = 0;
    bool dialerSeesOpenAndClose_ = true;
    std::deque<std::uint8_t> received_;
    // Counts openings and closings, so that a task posted before one is void after it.
    std::uint64_t opening_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace tarvel
