// Ctrl+C, Ctrl+Break and the console's closing, as Windows reports them to a
// console program, on a thread of the system's; passed on to the event loop.
#include "cli/signal_watcher.h"

#include <QMetaObject>

#include <atomic>
#include <csignal>
#include <windows.h>

namespace tarvel::cli {

namespace {

std::atomic<SignalWatcher*> gWatcher{nullptr};

BOOL WINAPI onConsoleEvent(DWORD event) {
    SignalWatcher* watcher = gWatcher.load();
    if (!watcher)
        return FALSE;
    const int signal = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
    QMetaObject::invokeMethod(
        watcher, [watcher, signal] { emit watcher->interrupted(signal); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

SignalWatcher::SignalWatcher() {
    gWatcher.store(this);
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

SignalWatcher::~SignalWatcher() {
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    gWatcher.store(nullptr);
}

} // namespace tarvel::cli
