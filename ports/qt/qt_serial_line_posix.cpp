#include "ports/qt/qt_serial_line_system.h"

#include "ports/qt/open_errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace tarvel::serial_system {

namespace {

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

} // namespace

int lastSystemError() {
    return errno;
}

void lockDevice(QSerialPort& port, const std::string& name) {
    // TIOCEXCL, which Qt sets, does not stop root, and Qt's lock file is keyed
    // by name, not by device: a lock on the device itself stops both.
    if (::flock(static_cast<int>(port.handle()), LOCK_EX | LOCK_NB) != 0) {
        port.close();
        throw cannotOpen(name, EBUSY, std::strerror(EBUSY), OpenRefusal::Busy,
                         systemLocation(name));
    }
}

void throwOpenFailure(const std::string& name, QSerialPort::SerialPortError error,
                      const std::string& qtText) {
    // Qt keeps no error number, and its lock file can refuse before the device
    // is tried: ask the system directly.
    const std::string path = systemLocation(name);
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENODEV)
            throw deviceNotFound(name);
        throw cannotOpen(name, code, std::strerror(code), refusalOf(code), path);
    }
    if (error == QSerialPort::PermissionError) { // the device opens: another program's lock file
        ::close(fd);
        throw cannotOpen(name, EBUSY, std::strerror(EBUSY), OpenRefusal::Busy, path);
    }
    // Qt failed to set it up: its settings, the first thing Qt asks for, give
    // the system's own reason where it is no terminal.
    termios settings{};
    const int code = ::tcgetattr(fd, &settings) == 0 ? 0 : errno;
    ::close(fd);
    if (code != 0)
        throw cannotOpen(name, code, std::strerror(code), OpenRefusal::Other, path);
    throw cannotOpen(name, static_cast<int>(error), qtText, OpenRefusal::Other);
}

} // namespace tarvel::serial_system
