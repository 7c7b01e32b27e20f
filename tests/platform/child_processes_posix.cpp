/*
 * Starts all the commands with posix_spawn before waiting for the first, so that they really
 * overlap.
 */
#include "tests/platform/child_processes.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tarvel::testing {

std::vector<int> runSideBySide(const std::vector<std::vector<std::string>>& commands) {
    std::vector<pid_t> children;
    for (const auto& command : commands) {
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        pid_t child = -1;
        if (::posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            child = -1;
        children.push_back(child);
    }
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        // A failed start is skipped, as waitpid with -1 would wait for whichever child ended
        // first. A child ended by a signal also yields -1.
        const bool ended = child > 0 && ::waitpid(child, &status, 0) == child;
        codes.push_back(ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

} // namespace tarvel::testing
