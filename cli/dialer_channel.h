#pragma once
// Where `tarvel emulate` meets the programmer: a new pseudo-terminal reached
// through a symbolic link, or a serial device at the end of a null-modem cable.

#include "ports/qt/qt_serial_line.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvel::cli {

using Bytes = std::vector<std::uint8_t>;

class DialerChannel {
public:
    virtual ~DialerChannel() = default;
    virtual void write(const Bytes& bytes) = 0;
    // The line goes away, as a dialer pulled off its cable; it comes back at once.
    virtual void drop() = 0;
    // What the programmer opens, for the start-up message.
    virtual std::string where() const = 0;

    std::function<void(const Bytes&)> onReceived;
    // The programmer opened (true) or closed (false) its end, where that can be seen.
    std::function<void(bool)> onConnected;
};

// A pseudo-terminal whose device LINK points to. A programmer opening and
// closing the device is seen; the link is removed when the channel goes.
class PtyChannel final : public QObject, public DialerChannel {
public:
    // Throws CommandFailure when no terminal can be had or LINK cannot be made.
    explicit PtyChannel(std::string link);
    ~PtyChannel() override;

    void write(const Bytes& bytes) override;
    void drop() override;
    std::string where() const override;

private:
    void create();
    void destroy();
    void readable();
    void checkPeer();

    std::string link_;
    std::string device_;
    int master_ = -1;
    bool connected_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer peerPoll_; // while no programmer has the terminal open
};

// A serial device opened with the dialer's line settings.
class SerialChannel final : public QObject, public DialerChannel {
public:
    // Throws CommandFailure when the device does not open.
    explicit SerialChannel(const std::string& device);

    void write(const Bytes& bytes) override;
    void drop() override;
    std::string where() const override { return port_.deviceName(); }

    std::function<void()> onLost;

private:
    void open();

    QtSerialLine port_;
};

} // namespace tarvel::cli
