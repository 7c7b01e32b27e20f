#include "platform/running_mark.h"

#include <string>
#include <windows.h>

namespace tarvel::platform {

void markRunning() {
    const std::string name = kRunningMarkName;
    const std::wstring wide(name.begin(), name.end());
    // The handles stay open on purpose: the system closes them when the
    // process ends, however it ends.
    ::CreateMutexW(nullptr, FALSE, (L"Local\\" + wide).c_str());
    ::CreateMutexW(nullptr, FALSE, (L"Global\\" + wide).c_str());
}

} // namespace tarvel::platform
