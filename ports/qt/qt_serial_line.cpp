/*
 * Runs a serial port with writes that block up to a deadline and input announced through
 * callbacks. A successful open() locks the device and drops stale input; write() then waits until
 * Qt's buffer is empty. Two flags tie the paths together: inWrite_ postpones input reports that
 * arise during a write, and lost_ makes the line count as closed from the moment the device fails
 * until lose() has closed it on the event loop.
 */
#include "ports/qt/qt_serial_line.h"

#include "ports/qt/open_errors.h"
#include "ports/qt/qt_serial_line_system.h"

#include <QDeadlineTimer>

#include <thread>

namespace tarvel {

using serial_system::lastSystemError;

QtSerialLine::QtSerialLine(QObject* parent) : QtSerialLine(Timing{}, parent) {}

QtSerialLine::QtSerialLine(Timing timing, QObject* parent)
    : QObject(parent), port_(this), timing_(timing) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialLine::bytesReady);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::portError);
}

QtSerialLine::~QtSerialLine() {
    // Disconnected first, so that closing the port cannot call back into an object being
    // destroyed.
    port_.disconnect(this);
    if (port_.isOpen())
        port_.close();
}

bool QtSerialLine::isOpen() const {
    return port_.isOpen() && !lost_;
}

void QtSerialLine::close() {
    // Clearing the flag also disarms a lose() still waiting in the event queue.
    lost_ = false;
    if (!port_.isOpen())
        return;
    port_.close();
    // The pause blocks the calling thread, and is skipped when no port was open.
    if (timing_.closePause.count() > 0)
        std::this_thread::sleep_for(timing_.closePause);
}

void QtSerialLine::setDeviceName(const std::string& name) {
    if (port_.isOpen())
        throw LinkError("The port name cannot change while the port is open.");
    name_ = name;
}

void QtSerialLine::open() {
    if (port_.isOpen())
        return;
    lost_ = false;
    if (name_.empty())
        throw deviceNotFound(name_);

    port_.setPortName(QString::fromStdString(name_));
    port_.setBaudRate(kBaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(kInputQueue);
    if (!port_.open(QIODevice::ReadWrite))
        throwOpenFailure();

    // Needs the open port's handle; on refusal it closes the port and throws, so open() leaves
    // nothing half open.
    serial_system::lockDevice(port_, name_);

    // Pseudo-terminals have no modem lines; there is nothing to hold off then.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    // The dialer speaks only when spoken to: whatever waits in the input now is
    // left from before (a transfer cut short) and would lead the answers.
    port_.clear(QSerialPort::Input);
    // An error left by the steps above, such as modem lines a pseudo-terminal lacks, must not be
    // taken for a failure of the first write.
    port_.clearError();
}

void QtSerialLine::throwOpenFailure() {
    // Code and text are copied before clearError() resets them.
    const QSerialPort::SerialPortError error = port_.error();
    const std::string qtText = port_.errorString().toStdString();
    port_.clearError();
    if (error == QSerialPort::DeviceNotFoundError)
        throw deviceNotFound(name_);
    serial_system::throwOpenFailure(name_, error, qtText);
}

void QtSerialLine::throwWriteFailure(int systemCode) {
    const std::string text = port_.errorString().toStdString();
    port_.clearError();
    throw writeError(systemCode, text);
}

// Returns the full size once everything has left Qt's buffer, and 0 when the line is closed, lost
// or too slow; other failures throw. After a timeout 0 does not mean that nothing was sent, since
// part may have gone out before the deadline.
std::size_t QtSerialLine::write(std::span<const std::uint8_t> bytes) {
    if (!isOpen() || bytes.empty())
        return 0;
    // Resets the flag on every way out, including the throws below.
    struct WriteScope {
        bool& flag;
        explicit WriteScope(bool& f) : flag(f) { flag = true; }
        ~WriteScope() { flag = false; }
    } scope(inWrite_);

    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throwWriteFailure(lastSystemError());

    // One deadline covers all rounds: with 1000 ms, a first wait of 400 ms leaves at most 600 ms
    // for the rest.
    const QDeadlineTimer deadline(timing_.writeTimeout);
    while (port_.bytesToWrite() > 0) {
        if (port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            continue;
        // Taken at once, before further calls can overwrite the system's last error.
        const int code = lastSystemError();
        // portError() may have run inside the wait; the loss is then reported by lose(), not by an
        // exception.
        if (lost_)
            return 0;
        if (port_.error() == QSerialPort::TimeoutError || deadline.hasExpired()) {
            // What did not go out in time does not go out later.
            port_.clear(QSerialPort::Output);
            port_.clearError();
            return 0;
        }
        throwWriteFailure(code);
    }
    return bytes.size();
}

// Tests the port rather than isOpen(), so bytes already buffered can still be fetched between a
// loss and the closing. Qt's -1 for an error becomes 0.
std::size_t QtSerialLine::read(std::span<std::uint8_t> bytes) {
    if (!port_.isOpen() || bytes.empty())
        return 0;
    const qint64 n =
        port_.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void QtSerialLine::bytesReady() {
    // Queued, so the callback runs after write() has returned to the event loop.
    if (inWrite_)
        QMetaObject::invokeMethod(this, &QtSerialLine::deliver, Qt::QueuedConnection);
    else
        deliver();
}

void QtSerialLine::deliver() {
    // A queued call may arrive after the line was closed or lost.
    if (!isOpen())
        return;
    const qint64 waiting = port_.bytesAvailable();
    if (waiting > 0 && onBytesArrived)
        onBytesArrived(static_cast<std::size_t>(waiting));
}

void QtSerialLine::portError(QSerialPort::SerialPortError error) {
    // A hung-up terminal keeps reporting read errors until it is closed.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    if (lost_ || !port_.isOpen())
        return;
    // Set at once so that isOpen() turns false and repeated errors are ignored; the closing waits
    // because this runs inside a signal of the port itself.
    lost_ = true;
    QMetaObject::invokeMethod(this, &QtSerialLine::lose, Qt::QueuedConnection);
}

void QtSerialLine::lose() {
    if (!lost_)
        return; // closed or reopened since
    // Closed while lost_ is still set, so errors raised by closing are ignored. The callback comes
    // last, when the state is settled and it may open the line again.
    port_.close();
    lost_ = false;
    if (onLineLost)
        onLineLost();
}

} // namespace tarvel
