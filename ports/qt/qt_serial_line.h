#pragma once
// The serial line over Qt SerialPort, with the dialer's line settings: 9600
// baud, 8 data bits, no parity, 1 stop bit, no flow control, DTR and RTS held
// off. Received bytes and the loss of the device are reported on the event
// loop, never from inside write().

#include "link/serial_line.h"

#include <QObject>
#include <QSerialPort>

#include <chrono>

namespace tarvel {

class QtSerialLine final : public QObject, public SerialLine {
    Q_OBJECT

public:
    static constexpr qint32 kBaudRate = 9600;
    static constexpr qint64 kInputQueue = 4096;
    static constexpr std::chrono::milliseconds kClosePause{300};
    static constexpr std::chrono::milliseconds kWriteTimeout{1000};

    struct Timing {
        std::chrono::milliseconds closePause = kClosePause;
        std::chrono::milliseconds writeTimeout = kWriteTimeout;
    };

    explicit QtSerialLine(QObject* parent = nullptr);
    explicit QtSerialLine(Timing timing, QObject* parent = nullptr);
    // Closes an open device without the pause.
    ~QtSerialLine() override;

    bool isOpen() const override;
    void close() override;
    void setDeviceName(const std::string& name) override;
    std::string deviceName() const override { return name_; }
    // Exclusive also against root and against programs that bypass the
    // kernel's exclusive mode: the device is flock()ed as well as Qt's lock
    // file is taken. Throws LinkError with the line's texts.
    void open() override;
    std::size_t write(std::span<const std::uint8_t> bytes) override;
    std::size_t read(std::span<std::uint8_t> bytes) override;

private:
    void bytesReady();
    void deliver();
    void portError(QSerialPort::SerialPortError error);
    void lose();
    [[noreturn]] void throwOpenFailure();
    [[noreturn]] void throwWriteFailure(int systemCode);

    QSerialPort port_;
    std::string name_;
    Timing timing_;
    bool lost_ = false;    // the device went away; the port closes on the event loop
    bool inWrite_ = false; // Qt may report received bytes from inside a write
};

} // namespace tarvel
