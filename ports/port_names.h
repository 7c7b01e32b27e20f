#pragma once
// Windows' serial port names: COM1 to COM256, typed in any letter case, with
// or without the trailing colon of old DOS names or the \\.\ device prefix.

#include <string>
#include <string_view>

namespace tarvel {

// "com3", "COM3:" and "\\.\COM3" are "COM3", the name Windows lists and the
// selector shows; any other text, including COM0 and COM257, stays as typed.
std::string windowsPortName(std::string_view typed);

// The path that opens the port: COM10 and up open only as "\\.\COM10", so
// every COM name gets the prefix; other names (a path already) stay as given.
std::string windowsDevicePath(std::string_view name);

} // namespace tarvel
