#include "ports/qt/qt_serial_line_system.h"

#include "ports/port_names.h"
#include "ports/qt/open_errors.h"

#include <QString>

#include <windows.h>

namespace tarvel::serial_system {

namespace {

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

} // namespace

int lastSystemError() {
    return static_cast<int>(::GetLastError());
}

// Windows opens a port for one program only.
void lockDevice(QSerialPort&, const std::string&) {}

void throwOpenFailure(const std::string& name, QSerialPort::SerialPortError error,
                      const std::string& qtText) {
    // Qt's error code may no longer be the last one: ask the system directly.
    const std::string path = windowsDevicePath(name);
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
            throw cannotOpen(name, static_cast<int>(code), systemMessage(code), OpenRefusal::Other,
                             path);
        throw cannotOpen(name, static_cast<int>(error), withoutClosingPeriod(qtText),
                         OpenRefusal::Other, path);
    }
    const DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
        throw deviceNotFound(name);
    // Windows answers "access denied" when another program holds the port.
    const bool busy = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION;
    throw cannotOpen(name, static_cast<int>(code), systemMessage(code),
                     busy ? OpenRefusal::Busy : OpenRefusal::Other, path);
}

} // namespace tarvel::serial_system
