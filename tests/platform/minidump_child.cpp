// Crashes on purpose, as told, after arming the crash records the programs
// arm: minidump_child FOLDER KIND.
#include "platform/crash_record.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

int* volatile nowhere = nullptr;

[[noreturn]] void throwThrough() noexcept(false) {
    throw std::runtime_error("the form went away");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    tarvel::platform::recordCrashes(argv[1], "Crash child 9.8.7");
    if (std::strcmp(argv[2], "access") == 0)
        *nowhere = 1;
    else if (std::strcmp(argv[2], "abort") == 0)
        std::abort();
    else if (std::strcmp(argv[2], "terminate") == 0)
        throwThrough();
    return 0;
}
