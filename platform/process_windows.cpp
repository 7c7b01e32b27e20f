/*
 * Answers the process questions through the Win32 API. The folder lock uses them to name its
 * writer and to tell whether the process a lock names has ended. Environment and account names are
 * read as wide text and pass through utf8Of().
 */
#include "platform/process.h"

#include <windows.h>

#include <string>

namespace tarvel::platform {

std::uint64_t processId() {
    return ::GetCurrentProcessId();
}

bool processRunning(std::uint64_t id) {
    // Ids above 32 bits are refused before the cast, which would turn 4294967297 into 1 and ask
    // about another process.
    if (id == 0 || id > MAXDWORD)
        return false;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (process == nullptr)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // one that runs, of another user
    DWORD code = 0;
    // An ended process can still be opened while someone holds a handle to it, so opening it
    // proves nothing; the exit code tells.
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

std::string computerName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    if (!::GetComputerNameA(name, &size))
        return {};
    return std::string(name, size);
}

namespace {

std::string utf8Of(const std::wstring& value) {
    // The first call only measures. The length is passed, so no ending zero is counted or written.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, value.data(), int(value.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string text(bytes > 0 ? bytes : 0, '\0');
    if (bytes > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, value.data(), int(value.size()), text.data(), bytes,
                              nullptr, nullptr);
    return text;
}

} // namespace

std::string environmentText(const char* name) {
    // The wide call: the narrow one gives the code page's bytes, not UTF-8.
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    // The size asked for includes the ending zero, the count copied does not: "abc" gives 4, then
    // 3. A count not below the size means the value grew between the calls.
    const DWORD length = ::GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    if (length == 0)
        return {};
    std::wstring value(length, L'\0');
    const DWORD copied = ::GetEnvironmentVariableW(wide.c_str(), value.data(), length);
    if (copied == 0 || copied >= length)
        return {};
    value.resize(copied);
    return utf8Of(value);
}

std::string userName() {
    if (std::string name = environmentText("USERNAME"); !name.empty())
        return name;
    // A clean environment has none: the account itself says.
    std::wstring name(257, L'\0'); // UNLEN + 1
    DWORD size = static_cast<DWORD>(name.size());
    // A size of zero is refused because size - 1 below would wrap.
    if (!::GetUserNameW(name.data(), &size) || size == 0)
        return {};
    name.resize(size - 1); // the count holds the ending zero
    return utf8Of(name);
}

} // namespace tarvel::platform
