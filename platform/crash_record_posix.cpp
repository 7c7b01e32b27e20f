#include "platform/crash_record.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <typeinfo>

namespace tarvel::platform {
namespace {

// Everything the handler needs is ready before a crash: a signal handler may
// not allocate, and after a crash the heap may be what broke.
char folderPath[4096];
char programName[256];
volatile sig_atomic_t recorded = 0;
// A stack of its own, so that a stack overflow still gets its record.
alignas(16) char signalStack[64 * 1024];

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic fault)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    }
    return "a signal";
}

// Text built in a fixed buffer with nothing but async-signal-safe steps.
class Line {
public:
    Line& add(const char* text) {
        while (*text != '\0' && length_ + 1 < sizeof(text_))
            text_[length_++] = *text++;
        text_[length_] = '\0';
        return *this;
    }
    Line& number(unsigned long long value, int width = 0) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0 && count < 24);
        for (int pad = count; pad < width; ++pad)
            add("0");
        char one[2] = {0, 0};
        while (count > 0) {
            one[0] = digits[--count];
            add(one);
        }
        return *this;
    }
    const char* text() const { return text_; }
    std::size_t length() const { return length_; }

private:
    char text_[4096 + 512] = {};
    std::size_t length_ = 0;
};

struct Civil {
    long long year;
    unsigned month, day, hour, minute, second;
};

// UTC's calendar from seconds since 1970 (days to civil date, proleptic
// Gregorian), without gmtime, which may take a lock.
Civil civilTime(long long seconds) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthShifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthShifted + 2) / 5 + 1;
    const unsigned month = monthShifted < 10 ? monthShifted + 3 : monthShifted - 9;
    const long long year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year,
            month,
            day,
            static_cast<unsigned>(rest / 3600),
            static_cast<unsigned>(rest / 60 % 60),
            static_cast<unsigned>(rest % 60)};
}

// Creates the folder and the folders it is in, as far as they are missing.
void makeFolders() {
    char partial[sizeof(folderPath)];
    for (std::size_t i = 0; i < sizeof(folderPath) && folderPath[i] != '\0'; ++i) {
        partial[i] = folderPath[i];
        if (folderPath[i + 1] == '/' || folderPath[i + 1] == '\0') {
            partial[i + 1] = '\0';
            ::mkdir(partial, 0700);
        }
    }
}

void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Writes one record: what ended the program, when, and the calls that led there.
void writeRecord(const char* cause, const char* detail) {
    if (folderPath[0] == '\0')
        return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const Civil at = civilTime(now.tv_sec);
    makeFolders();
    Line path;
    path.add(folderPath).add("/").add(kCrashRecordPrefix);
    path.number(static_cast<unsigned long long>(at.year), 4).number(at.month, 2).number(at.day, 2);
    path.add("-").number(at.hour, 2).number(at.minute, 2).number(at.second, 2);
    path.add("-").number(static_cast<unsigned long long>(::getpid())).add(".txt");
    const int fd = ::open(path.text(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    Line head;
    head.add(programName).add(" stopped: ").add(cause).add("\n");
    if (detail != nullptr)
        head.add(detail).add("\n");
    head.add("Time: ").number(static_cast<unsigned long long>(at.year), 4).add("-");
    head.number(at.month, 2).add("-").number(at.day, 2).add(" ").number(at.hour, 2).add(":");
    head.number(at.minute, 2).add(":").number(at.second, 2).add(" UTC\n");
    head.add("Process: ").number(static_cast<unsigned long long>(::getpid())).add("\n");
    head.add("This record stays on this computer; nothing was sent.\n\nBacktrace:\n");
    writeAll(fd, head.text(), head.length());
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
}

void onCrashSignal(int signal, siginfo_t*, void*) {
    // std::terminate's record comes before its abort: one record a crash.
    if (recorded == 0) {
        recorded = 1;
        writeRecord(signalName(signal), nullptr);
    }
    // The handler was reset on entry: the signal now ends the process as it
    // would have, with its core dump and exit status.
    ::raise(signal);
}

[[noreturn]] void onTerminate() {
    const char* detail = "no exception";
    char what[1024] = "";
    if (const std::exception_ptr current = std::current_exception()) {
        detail = "an exception that nothing caught";
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            std::strncpy(what, e.what(), sizeof(what) - 1);
            detail = what;
        } catch (...) {
        }
    }
    if (recorded == 0) {
        recorded = 1;
        writeRecord("std::terminate", detail);
    }
    std::abort();
}

} // namespace

void recordCrashes(const std::filesystem::path& folder, const std::string& program) {
    const std::string place = folder.string();
    std::strncpy(folderPath, place.c_str(), sizeof(folderPath) - 1);
    std::strncpy(programName, program.c_str(), sizeof(programName) - 1);
    // The first backtrace() loads the unwinder; a crash must not be the first.
    void* warm[1];
    ::backtrace(warm, 1);

    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof(signalStack);
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kCrashSignals)
        ::sigaction(signal, &action, nullptr);
    std::set_terminate(onTerminate);
}

} // namespace tarvel::platform
