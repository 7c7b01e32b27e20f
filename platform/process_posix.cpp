#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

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
    // A service or a clean environment has neither: the account itself says.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name)
        return found->pw_name;
    return {};
}

} // namespace tarvel::platform
