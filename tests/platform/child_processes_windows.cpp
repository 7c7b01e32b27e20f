/*
 * Starts all the commands with CreateProcessW, then waits for them in order and closes their
 * handles.
 */
#include "tests/platform/child_processes.h"

#include <windows.h>

#include <filesystem>

namespace tarvel::testing {

std::vector<int> runSideBySide(const std::vector<std::vector<std::string>>& commands) {
    std::vector<HANDLE> children;
    for (const auto& command : commands) {
        // Each argument is quoted so that a path with spaces stays one argument. The string is not
        // const because CreateProcessW may write into its command line.
        std::wstring line;
        for (const std::string& argument : command)
            line +=
                (line.empty() ? L"\"" : L" \"") + std::filesystem::path(argument).wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process)) {
            ::CloseHandle(process.hThread);
            children.push_back(process.hProcess);
        } else {
            // The null keeps the place of a failed start, so the codes still line up with the
            // commands.
            children.push_back(nullptr);
        }
    }
    std::vector<int> codes;
    for (const HANDLE child : children) {
        DWORD code = 0;
        const bool ended = child && ::WaitForSingleObject(child, INFINITE) == WAIT_OBJECT_0 &&
                           ::GetExitCodeProcess(child, &code);
        codes.push_back(ended ? static_cast<int>(code) : -1);
        if (child)
            ::CloseHandle(child);
    }
    return codes;
}

} // namespace tarvel::testing
