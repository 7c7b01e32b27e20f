/*
 * Turns a signal into one byte on a pipe, which a notifier on the event loop reads and reports
 * through interrupted().
 */
#include "cli/signal_watcher.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tarvel::cli {

namespace {

int gPipe[2] = {-1, -1};

void onSignal(int signal) {
    const auto byte = static_cast<char>(signal);
    (void)!::write(gPipe[1], &byte, 1);
}

} // namespace

SignalWatcher::SignalWatcher() {
    // The pipe is made once and outlives the watcher, so a later one uses it again. It must not
    // block: the read loop below ends when the empty pipe gives an error.
    if (gPipe[0] < 0 && ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        int signal = 0;
        for (ssize_t n; (n = ::read(gPipe[0], bytes, sizeof bytes)) > 0;)
            if (signal == 0)
                signal = bytes[0];
        emit interrupted(signal);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

SignalWatcher::~SignalWatcher() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
}

} // namespace tarvel::cli
