#pragma once
// What the two transfers share: time as values, the dialog's view, the outcome,
// and the host through which a transfer writes and reports.
//
// A transfer is a state machine. It owns no timer, thread or port: the driver
// feeds it start, advance (whenever nextDeadline() is reached), received bytes,
// cancel and line lost, each with the current time; the transfer answers
// through its TransferHost, synchronously, inside those calls.

#include "link/failure.h"
#include "link/read_note.h"
#include "link/serial_line.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

// Time since an arbitrary fixed point of a steady clock.
using TimePoint = std::chrono::milliseconds;

namespace texts {
inline constexpr const char* kWaiting = TARVEL_MESSAGE("Waiting for answer...");
inline constexpr const char* kSending = TARVEL_MESSAGE("Sending data to dialer...");
inline constexpr const char* kReading = TARVEL_MESSAGE("Reading data from dialer... ");
inline constexpr const char* kWritingNotCompleted = TARVEL_MESSAGE("Writing not completed!");
inline constexpr const char* kErrorCaption = TARVEL_MESSAGE("Error");
inline constexpr const char* kPartlySent =
    TARVEL_MESSAGE("The dialer now holds part of the old and part of the new configuration and "
                   "must be sent again.");
} // namespace texts

// What a progress dialog shows.
struct TransferView {
    std::string status;
    int progress = 0;
    int maximum = 0; // 295 for a send, 336 for a read
    bool cancelVisible = true;
    int pass = 0;       // a read's pass, from 1; 0 for a send
    int mostPasses = 0; // a read's budget of passes
    // A read: the fields whose answers are not yet confirmed (all of them
    // before the second pass); 0 for a send.
    int unconfirmedFields = 0;
    friend bool operator==(const TransferView&, const TransferView&) = default;
};

enum class Outcome { Done, Cancelled, Failed };

struct TransferResult {
    Outcome outcome = Outcome::Done;
    Failure failure; // reason None unless Failed
    int passes = 0;  // a read's passes run
    // A send that ended early after its first record: the dialer holds part of
    // the old and part of the new configuration (texts::kPartlySent).
    bool partlySent = false;
    // A read that is done: the fields it could not fill exactly as the dialer holds them.
    std::vector<ReadNote> notes;
    // A connection test that the dialer answered: from the first wake-up byte
    // to the whole handshake answer.
    std::optional<std::chrono::milliseconds> handshakeTime;
};

struct TransferOptions {
    // Ends the wake-up phase, failed with failures::noAnswer(), when no handshake
    // answer has come this long after start. Off when empty.
    std::optional<std::chrono::milliseconds> wakeUpLimit;
};

// What the window and the command line hear of a running transfer.
class TransferListener {
public:
    virtual ~TransferListener() = default;
    // The view changed (not called for an unchanged view).
    virtual void viewChanged(const TransferView& view) = 0;
    // A wake-up byte was not written whole: wake-up ticks stop, the transfer stays
    // open (a late handshake answer is still taken, Cancel still works). The
    // dialog shows "Writing not completed!" with the caption "Error".
    virtual void writeNotCompleted() = 0;
    // The line refused a write. The transfer goes on (a wake-up tick ends, a
    // record frame waits for its echo or time-out, an acknowledgement does not
    // advance); the window shows error.what() in a message box.
    virtual void writeRefused(const LinkError& error) = 0;
    // The transfer ended; called once. Completion and Cancel carry no message.
    virtual void finished(const TransferResult& result) = 0;
};

class TransferHost : public TransferListener {
public:
    // Writes to the line; the count written. May throw LinkError.
    virtual std::size_t write(std::span<const std::uint8_t> bytes) = 0;
};

// Received bytes in arrival order, at most 20; further bytes are dropped.
class ReceiveBuffer {
public:
    static constexpr std::size_t kCapacity = 20;

    void append(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes)
            if (size_ < kCapacity)
                bytes_[size_++] = b;
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    // Position p counted from 1, as the protocol counts.
    std::uint8_t at(std::size_t p) const { return bytes_.at(p - 1); }
    std::span<const std::uint8_t> bytes() const { return std::span(bytes_).first(size_); }

private:
    std::array<std::uint8_t, kCapacity> bytes_{};
    std::size_t size_ = 0;
};

// The interface both transfers offer the driver.
class Transfer {
public:
    virtual ~Transfer() = default;

    // The dialog is shown: empties the receive buffer, starts the wake-up ticks.
    virtual void start(TimePoint now) = 0;
    // Runs everything due at `now`: wake-up ticks, time-outs, the wake-up limit.
    virtual void advance(TimePoint now) = 0;
    // The bytes of one receive event.
    virtual void bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) = 0;
    // Ends the transfer, cancelled; works at every stage.
    virtual void cancel() = 0;
    // Ends the transfer, failed with failures::lineLost().
    virtual void lineLost() = 0;

    // When advance() has work next; empty when nothing is due (finished, or
    // waiting with ticks stopped and no limit).
    virtual std::optional<TimePoint> nextDeadline() const = 0;
    virtual bool running() const = 0;
    virtual const TransferView& view() const = 0;
};

} // namespace tarvel
