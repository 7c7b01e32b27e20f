#include "ports/qt/qt_serial_line.h"

#include "ports/qt/open_errors.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <cstring>
#include <thread>

#ifdef Q_OS_WIN
#include "ports/port_names.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace tarvel {

namespace {

#ifndef Q_OS_WIN
// The device path Qt opens for a port name: paths stay as they are, bare names
// live in /dev.
std::string systemLocation(const std::string& name) {
    if (name.starts_with('/') || name.starts_with("./") || name.starts_with("../"))
        return name;
    return "/dev/" + name;
}

OpenRefusal refusalOf(int code) {
    if (code == EACCES || code == EPERM)
        return OpenRefusal::PermissionDenied;
    if (code == EBUSY)
        return OpenRefusal::Busy;
    return OpenRefusal::Other;
}
#endif

#ifdef Q_OS_WIN
std::string withoutClosingPeriod(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The system's own words for an error code, without the closing period.
std::string systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, static_cast<int>(length)) : QString();
    ::LocalFree(text);
    message = message.trimmed();
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    return (message.isEmpty() ? QStringLiteral("Error %1").arg(code) : message).toStdString();
}
#endif

int lastSystemError() {
#ifdef Q_OS_WIN
    return static_cast<int>(::GetLastError());
#else
    return errno;
#endif
}

} // namespace

QtSerialLine::QtSerialLine(QObject* parent) : QtSerialLine(Timing{}, parent) {}

QtSerialLine::QtSerialLine(Timing timing, QObject* parent)
    : QObject(parent), port_(this), timing_(timing) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialLine::bytesReady);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::portError);
}

QtSerialLine::~QtSerialLine() {
    port_.disconnect(this);
    if (port_.isOpen())
        port_.close();
}

bool QtSerialLine::isOpen() const {
    return port_.isOpen() && !lost_;
}

void QtSerialLine::close() {
    lost_ = false;
    if (!port_.isOpen())
        return;
    port_.close();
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
        throwOpenFailure(lastSystemError());

#ifndef Q_OS_WIN
    // TIOCEXCL, which Qt sets, does not stop root, and Qt's lock file is keyed
    // by name, not by device: a lock on the device itself stops both.
    if (::flock(static_cast<int>(port_.handle()), LOCK_EX | LOCK_NB) != 0) {
        port_.close();
        throw cannotOpen(name_, EBUSY, std::strerror(EBUSY), OpenRefusal::Busy,
                         systemLocation(name_));
    }
#endif

    // Pseudo-terminals have no modem lines; there is nothing to hold off then.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    // The dialer speaks only when spoken to: whatever waits in the input now is
    // left from before (a transfer cut short) and would lead the answers.
    port_.clear(QSerialPort::Input);
    port_.clearError();
}

void QtSerialLine::throwOpenFailure(int systemCode) {
    const QSerialPort::SerialPortError error = port_.error();
    const std::string qtText = port_.errorString().toStdString();
    port_.clearError();
    if (error == QSerialPort::DeviceNotFoundError)
        throw deviceNotFound(name_);
#ifdef Q_OS_WIN
    (void)systemCode;
    // Qt's error code may no longer be the last one: ask the system directly.
    const std::string path = windowsDevicePath(name_);
    const HANDLE handle =
        ::CreateFileW(QString::fromStdString(path).toStdWString().c_str(),
                      GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        // It opens, so Qt failed to set it up: its settings, the first thing Qt
        // asks for, give the system's own reason where it is no serial port.
        DCB settings{};
        settings.DCBlength = sizeof settings;
        const DWORD code = ::GetCommState(handle, &settings) ? 0 : ::GetLastError();
        ::CloseHandle(handle);
        if (code != 0)
            throw cannotOpen(name_, static_cast<int>(code), systemMessage(code), OpenRefusal::Other,
                             path);
        throw cannotOpen(name_, static_cast<int>(error), withoutClosingPeriod(qtText),
                         OpenRefusal::Other, path);
    }
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
        throw deviceNotFound(name_);
    // Windows answers "access denied" when another program holds the port.
    const bool busy = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION;
    throw cannotOpen(name_, static_cast<int>(code), systemMessage(code),
                     busy ? OpenRefusal::Busy : OpenRefusal::Other, path);
#else
    (void)systemCode;
    // Qt keeps no error number, and its lock file can refuse before the device
    // is tried: ask the system directly.
    const std::string path = systemLocation(name_);
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENODEV)
            throw deviceNotFound(name_);
        throw cannotOpen(name_, code, std::strerror(code), refusalOf(code), path);
    }
    if (error == QSerialPort::PermissionError) { // the device opens: another program's lock file
        ::close(fd);
        throw cannotOpen(name_, EBUSY, std::strerror(EBUSY), OpenRefusal::Busy, path);
    }
    // Qt failed to set it up: its settings, the first thing Qt asks for, give
    // the system's own reason where it is no terminal.
    termios settings{};
    const int code = ::tcgetattr(fd, &settings) == 0 ? 0 : errno;
    ::close(fd);
    if (code != 0)
        throw cannotOpen(name_, code, std::strerror(code), OpenRefusal::Other, path);
    throw cannotOpen(name_, static_cast<int>(error), qtText, OpenRefusal::Other);
#endif
}

void QtSerialLine::throwWriteFailure(int systemCode) {
    const std::string text = port_.errorString().toStdString();
    port_.clearError();
    throw writeError(systemCode, text);
}

std::size_t QtSerialLine::write(std::span<const std::uint8_t> bytes) {
    if (!isOpen() || bytes.empty())
        return 0;
    struct WriteScope {
        bool& flag;
        explicit WriteScope(bool& f) : flag(f) { flag = true; }
        ~WriteScope() { flag = false; }
    } scope(inWrite_);

    const auto size = static_cast<qint64>(bytes.size());
    if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throwWriteFailure(lastSystemError());

    const QDeadlineTimer deadline(timing_.writeTimeout);
    while (port_.bytesToWrite() > 0) {
        if (port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            continue;
        const int code = lastSystemError();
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

std::size_t QtSerialLine::read(std::span<std::uint8_t> bytes) {
    if (!port_.isOpen() || bytes.empty())
        return 0;
    const qint64 n =
        port_.read(reinterpret_cast<char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void QtSerialLine::bytesReady() {
    if (inWrite_)
        QMetaObject::invokeMethod(this, &QtSerialLine::deliver, Qt::QueuedConnection);
    else
        deliver();
}

void QtSerialLine::deliver() {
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
    lost_ = true;
    QMetaObject::invokeMethod(this, &QtSerialLine::lose, Qt::QueuedConnection);
}

void QtSerialLine::lose() {
    if (!lost_)
        return; // closed or reopened since
    port_.close();
    lost_ = false;
    if (onLineLost)
        onLineLost();
}

} // namespace tarvel
