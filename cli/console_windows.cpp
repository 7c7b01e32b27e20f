#include "cli/console.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tarvel::cli {
namespace {

// The console's own code page before the program changed it; 0: unchanged.
UINT gOriginalOutputPage = 0;

void restoreOutputPage() {
    if (gOriginalOutputPage != 0)
        ::SetConsoleOutputCP(gOriginalOutputPage);
}

// Ctrl+C or a closed console that no handler of the program takes ends the
// process without the exit handlers: the page goes back here first.
BOOL WINAPI restoreOnConsoleEvent(DWORD) {
    restoreOutputPage();
    return FALSE;
}

} // namespace

void prepareStandardStreams() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // The console is the user's: it gets its own code page back on exit,
    // else the commands typed after tarvel show their letters as UTF-8 bytes.
    const UINT original = ::GetConsoleOutputCP();
    if (original == 0 || original == CP_UTF8)
        return;
    if (!::SetConsoleOutputCP(CP_UTF8))
        return;
    gOriginalOutputPage = original;
    std::atexit(restoreOutputPage);
    ::SetConsoleCtrlHandler(restoreOnConsoleEvent, TRUE);
}

// The C runtime's messages are English on Windows.
void keepSystemMessagesEnglish() {}

} // namespace tarvel::cli
