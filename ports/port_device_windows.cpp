#include "ports/port_device.h"

#include "ports/port_names.h"

#include <windows.h>

#include <array>

namespace tarvel {
namespace {

std::wstring wide(const std::string& utf8) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(),
                            size);
    return out;
}

} // namespace

bool systemHasDevice(const std::string& port) {
    std::array<wchar_t, 1024> target{};
    if (QueryDosDeviceW(wide(windowsPortName(port)).c_str(), target.data(),
                        static_cast<DWORD>(target.size())) != 0)
        return true;
    // Not every port has a device name (Wine's, linked after it started):
    // whether it opens tells. One another program holds is there too.
    HANDLE opened = CreateFileW(wide(windowsDevicePath(port)).c_str(), 0, 0, nullptr, OPEN_EXISTING,
                                0, nullptr);
    if (opened != INVALID_HANDLE_VALUE) {
        CloseHandle(opened);
        return true;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

} // namespace tarvel
