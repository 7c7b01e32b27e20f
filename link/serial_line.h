#pragma once
// The byte transport to the dialer. The Qt serial port, the in-process emulator
// and the fakes of the tests all implement it; the transfers never see which.

#include "text/message.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tarvel {

// An error of the line (open, write) that ends the command that called it.
// The message is what the installer sees; the hint, when there is one, says what to do.
class LinkError : public MessageError {
public:
    explicit LinkError(const std::string& message, const std::string& hint = {})
        : MessageError(message, hint) {}
    explicit LinkError(Message message, Message hint = {})
        : MessageError(std::move(message), std::move(hint)) {}
};

class SerialLine {
public:
    virtual ~SerialLine() = default;

    virtual bool isOpen() const = 0;
    // Closes the device if it is open, then pauses so that it can be reopened.
    virtual void close() = 0;
    // Allowed only while closed.
    virtual void setDeviceName(const std::string& name) = 0;
    virtual std::string deviceName() const = 0;
    // Opens deviceName() for exclusive use; throws LinkError on failure.
    virtual void open() = 0;
    // The count written: all of them on success, 0 when closed or when the write
    // does not finish within the write time-out. Throws LinkError when refused.
    virtual std::size_t write(std::span<const std::uint8_t> bytes) = 0;
    // Copies up to bytes.size() received bytes; their count (0 when closed).
    virtual std::size_t read(std::span<std::uint8_t> bytes) = 0;

    // Called on the event loop when bytes have arrived (the count waiting) and
    // when the device went away under an open line.
    std::function<void(std::size_t)> onBytesArrived;
    std::function<void()> onLineLost;
};

} // namespace tarvel
