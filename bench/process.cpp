/*
 * Launches a program with posix_spawn and follows it by polling. The constructor starts the child;
 * from then on waiting, stopping and destruction all go through poll(), which reaps the process
 * once and caches the result that later calls return. The helpers at the end read the captured
 * output and reduce samples to one figure.
 */
#include "bench/process.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace tarvel::bench {

std::int64_t monotonicNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

Child::Child(const std::vector<std::string>& argv, const std::string& outPath,
             const std::string& errPath, const std::vector<std::string>& environment) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& extra : environment) {
        // The name keeps its '=', so an entry for "PATH=" replaces that variable but leaves
        // "PATHEXT=" alone.
        const std::string name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
        env.push_back(extra);
    }
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Pointers are taken after env has its final size, because growing the vector could move the
    // strings they point into.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Read before the spawn, so the cost of creating the process counts as run time.
    startedAt_ = monotonicNs();
    const int error = ::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno.
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
}

Child::~Child() {
    if (!finished_)
        stop();
}

std::optional<Finished> Child::poll() {
    // Once reaped, the pid may belong to another process, so the cached result also keeps stop()
    // from signalling a stranger.
    if (finished_)
        return finished_;
    int status = 0;
    rusage usage{};
    // With WNOHANG this returns 0 while the child still runs; wait4 also gives the usage of this
    // one child.
    const pid_t got = ::wait4(pid_, &status, WNOHANG, &usage);
    if (got != pid_)
        return std::nullopt;
    Finished f;
    f.endedAt = monotonicNs();
    f.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    f.peakKiB = usage.ru_maxrss;
    finished_ = f;
    return finished_;
}

Finished Child::wait(std::chrono::milliseconds limit) {
    const std::int64_t deadline = monotonicNs() + limit.count() * 1'000'000;
    while (!poll()) {
        if (monotonicNs() > deadline) {
            Finished f = stop();
            f.timedOut = true;
            // Stored again so that later calls see timedOut as well.
            finished_ = f;
            return f;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *finished_;
}

Finished Child::stop() {
    if (poll())
        return *finished_;
    ::kill(pid_, SIGTERM);
    // Allows at least two seconds (2000 sleeps of 1 ms) for a clean exit before SIGKILL, which a
    // process cannot catch.
    for (int i = 0; i < 2000 && !poll(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!poll()) {
        ::kill(pid_, SIGKILL);
        while (!poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *finished_;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank, counted from 1: ten values at p = 0.5 give rank 5, index 4. The clamp lifts
    // rank 0, from p = 0, to the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace tarvel::bench
