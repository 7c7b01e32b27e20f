#pragma once
// A crash, stood in for by fork and SIGKILL: POSIX systems only.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tarvel::testing {

// Runs writer(0), writer(1), ... in a child process and kills it with SIGKILL
// `after` its first write returned, as a crash or a power cut would stop a
// program at a random moment. The child tells when its first write is whole, so
// that a loaded machine cannot let every kill land before the writing starts.
inline ::testing::AssertionResult killedWhileWriting(const std::function<void(int n)>& writer,
                                                     std::chrono::microseconds after) {
    int started[2];
    if (::pipe(started) != 0)
        return ::testing::AssertionFailure() << "no pipe to the writer";
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(started[0]);
        ::close(started[1]);
        return ::testing::AssertionFailure() << "the writer could not be started";
    }
    if (child == 0) {
        ::close(started[0]);
        try {
            for (int n = 0;; ++n) {
                writer(n);
                if (n == 0 && ::write(started[1], "w", 1) != 1)
                    ::_exit(1);
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(started[1]);
    char signal = 0;
    const bool wrote = ::read(started[0], &signal, 1) == 1;
    ::close(started[0]);
    if (wrote)
        std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!wrote)
        return ::testing::AssertionFailure() << "the writer ended before its first write was whole";
    if (!WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "the writer ended before the kill";
    return ::testing::AssertionSuccess();
}

} // namespace tarvel::testing
