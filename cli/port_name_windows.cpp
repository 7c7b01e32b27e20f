#include "cli/port_name.h"

#include "ports/port_names.h"

#include <QString>

#include <windows.h>

#include <array>

namespace tarvel::cli {

std::string unlistedPortName(const QString& value) {
    // No file test here: Windows answers for COM1 to COM9 in every folder.
    return windowsPortName(value.toStdString());
}

bool systemHasDevice(const std::string& port) {
    const auto wide = [](const std::string& text) {
        return QString::fromStdString(text).toStdU16String();
    };
    const std::u16string name = wide(windowsPortName(port));
    std::array<wchar_t, 1024> target{};
    if (QueryDosDeviceW(reinterpret_cast<const wchar_t*>(name.c_str()), target.data(),
                        static_cast<DWORD>(target.size())) != 0)
        return true;
    // Not every port has a device name (Wine's, linked after it started):
    // whether it opens tells. One another program holds is there too.
    const std::u16string device = wide(windowsDevicePath(port));
    HANDLE opened = CreateFileW(reinterpret_cast<const wchar_t*>(device.c_str()), 0, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
        CloseHandle(opened);
        return true;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

} // namespace tarvel::cli
