/*
 * Serves the emulator over a serial device: arriving bytes go to onReceived, a lost line to
 * onLost. A device that does not open ends the constructor with a CommandFailure; later failures
 * are only reported, as they arise in the running event loop.
 */
#include "cli/dialer_channel.h"

#include "cli/cli_support.h"

#include <QCoreApplication>

namespace tarvel::cli {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kReconnectDelay{1000};

} // namespace

SerialChannel::SerialChannel(const std::string& device) : port_(QtSerialLine::Timing{0ms, 1000ms}) {
    port_.setDeviceName(device);
    port_.onBytesArrived = [this](std::size_t count) {
        Bytes bytes(count);
        // The read may give fewer bytes than announced, so the buffer shrinks to what came.
        bytes.resize(port_.read(bytes));
        if (onReceived && !bytes.empty())
            onReceived(bytes);
    };
    port_.onLineLost = [this] {
        if (onLost)
            onLost();
    };
    try {
        port_.open();
    } catch (const LinkError& e) {
        throw CommandFailure{e.what(), e.hint()};
    }
}

void SerialChannel::write(const Bytes& bytes) {
    // Between drop() and the reopening the port is closed, and bytes written then are discarded.
    if (!port_.isOpen())
        return;
    try {
        port_.write(bytes);
    } catch (const LinkError& e) {
        report(e.what(), e.hint());
    }
}

void SerialChannel::drop() {
    port_.close();
    // With this object as its context the timer is cancelled when the channel is destroyed, so the
    // lambda never meets a dead port_.
    QTimer::singleShot(kReconnectDelay, this, [this] {
        try {
            port_.open();
        } catch (const LinkError& e) {
            report(e.what(), e.hint());
            if (onLost)
                onLost();
        }
    });
}

} // namespace tarvel::cli
