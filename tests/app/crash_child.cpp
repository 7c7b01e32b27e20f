// Crashes on purpose, as told, after arming the crash records the programs
// arm: crash_child FOLDER KIND.
#include "platform/crash_record.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <sys/resource.h>

namespace {

volatile int zero = 0;
int* volatile nowhere = nullptr;

[[noreturn]] void throwThrough() noexcept(false) {
    throw std::runtime_error("the form went away");
}

void crash(const char* kind) {
    if (std::strcmp(kind, "segv") == 0)
        *nowhere = 1;
    else if (std::strcmp(kind, "abort") == 0)
        std::abort();
    else if (std::strcmp(kind, "fpe") == 0)
        std::exit(10 / zero);
    else if (std::strcmp(kind, "ill") == 0)
        __builtin_trap();
    else if (std::strcmp(kind, "bus") == 0)
        std::raise(SIGBUS);
    else if (std::strcmp(kind, "terminate") == 0)
        throwThrough();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    // The record is what is looked at; a core dump would only take time.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    tarvel::platform::recordCrashes(argv[1], "Crash child 9.8.7");
    try {
        crash(argv[2]);
    } catch (const std::logic_error&) {
        // Not what is thrown: the runtime error reaches std::terminate.
    }
    return 0;
}
