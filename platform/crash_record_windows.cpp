#include "platform/crash_record.h"

// clang-format off
#include <windows.h>
#include <dbghelp.h>
// clang-format on

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>

namespace tarvel::platform {
namespace {

// Ready before a crash: after one the heap may be what broke.
wchar_t folderPath[4096];
char programName[256];
volatile LONG recorded = 0;

// Creates the folder and the folders it is in, as far as they are missing.
void makeFolders() {
    wchar_t partial[4096];
    for (std::size_t i = 0; i + 1 < 4096 && folderPath[i] != L'\0'; ++i) {
        partial[i] = folderPath[i];
        const wchar_t next = folderPath[i + 1];
        if ((next == L'\\' || next == L'/' || next == L'\0') && folderPath[i] != L':') {
            partial[i + 1] = L'\0';
            CreateDirectoryW(partial, nullptr);
        }
    }
}

// Writes one minidump, with the program, the cause and the time as its comment.
void writeDump(EXCEPTION_POINTERS* exception, const char* cause) {
    if (folderPath[0] == L'\0' || InterlockedExchange(&recorded, 1) != 0)
        return;
    SYSTEMTIME at{};
    GetSystemTime(&at);
    makeFolders();
    wchar_t path[4200];
    std::swprintf(path, 4200, L"%ls\\%hs%04u%02u%02u-%02u%02u%02u-%lu.dmp", folderPath,
                  kCrashRecordPrefix, at.wYear, at.wMonth, at.wDay, at.wHour, at.wMinute,
                  at.wSecond, GetCurrentProcessId());
    const HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    char comment[512];
    std::snprintf(comment, sizeof(comment),
                  "%s stopped: %s\nTime: %04u-%02u-%02u %02u:%02u:%02u UTC\nThis record stays on "
                  "this computer; nothing was sent.\n",
                  programName, cause, at.wYear, at.wMonth, at.wDay, at.wHour, at.wMinute,
                  at.wSecond);
    MINIDUMP_USER_STREAM stream{};
    stream.Type = CommentStreamA;
    stream.BufferSize = static_cast<ULONG>(std::strlen(comment) + 1);
    stream.Buffer = comment;
    MINIDUMP_USER_STREAM_INFORMATION streams{1, &stream};
    MINIDUMP_EXCEPTION_INFORMATION where{GetCurrentThreadId(), exception, FALSE};
    MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal,
                      exception != nullptr ? &where : nullptr, &streams, nullptr);
    FlushFileBuffers(file);
    CloseHandle(file);
}

const char* exceptionName(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
        return "access violation";
    case EXCEPTION_STACK_OVERFLOW:
        return "stack overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
        return "illegal instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return "division by zero";
    case EXCEPTION_DATATYPE_MISALIGNMENT:
        return "misaligned data";
    }
    return "an exception";
}

LONG WINAPI onUnhandled(EXCEPTION_POINTERS* exception) {
    writeDump(exception, exceptionName(exception->ExceptionRecord->ExceptionCode));
    return EXCEPTION_CONTINUE_SEARCH;
}

void onAbort(int) {
    writeDump(nullptr, "SIGABRT (aborted)");
    std::signal(SIGABRT, SIG_DFL);
    std::_Exit(3);
}

[[noreturn]] void onTerminate() {
    writeDump(nullptr, "std::terminate");
    std::_Exit(3);
}

} // namespace

void recordCrashes(const std::filesystem::path& folder, const std::string& program) {
    const std::wstring place = folder.wstring();
    std::wcsncpy(folderPath, place.c_str(), 4095);
    std::strncpy(programName, program.c_str(), sizeof(programName) - 1);
    SetUnhandledExceptionFilter(onUnhandled);
    std::signal(SIGABRT, onAbort);
    std::set_terminate(onTerminate);
}

} // namespace tarvel::platform
