#include "platform/process.h"

#include <windows.h>

namespace tarvel::platform {

std::uint64_t processId() {
    return ::GetCurrentProcessId();
}

bool processRunning(std::uint64_t id) {
    if (id == 0 || id > MAXDWORD)
        return false;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (process == nullptr)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // one that runs, of another user
    DWORD code = 0;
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

} // namespace tarvel::platform
