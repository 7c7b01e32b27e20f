#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace tarvel::platform {

std::uint64_t processId() {
    return static_cast<std::uint64_t>(::getpid());
}

bool processRunning(std::uint64_t id) {
    if (id == 0 || id > static_cast<std::uint64_t>(INT32_MAX))
        return false;
    // Signal 0 only asks; EPERM is a process of another user.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

std::string computerName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string userName() {
    for (const char* variable : {"USER", "LOGNAME"})
        if (std::string name = environmentText(variable); !name.empty())
            return name;
    return {};
}

} // namespace tarvel::platform
