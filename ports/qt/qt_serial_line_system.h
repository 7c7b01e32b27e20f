#pragma once
// What QtSerialLine asks of the system itself, one file per platform: the
// last error code, a lock on the device beside Qt's own, and the system's own
// reason where Qt could not open a port.

#include <QSerialPort>

#include <string>

namespace tarvel::serial_system {

// errno, or GetLastError() on Windows.
int lastSystemError();

// Takes the open port's device for this process alone where Qt's exclusive
// mode does not reach that far; else closes the port and throws LinkError.
void lockDevice(QSerialPort& port, const std::string& name);

// Throws the LinkError for a port `name` that Qt failed to open with `error`
// (not DeviceNotFoundError) and `qtText`, asking the system why.
[[noreturn]] void throwOpenFailure(const std::string& name, QSerialPort::SerialPortError error,
                                   const std::string& qtText);

} // namespace tarvel::serial_system
