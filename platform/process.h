#pragma once
// Which program left a file behind: this process's id and computer, and
// whether a process of this computer still runs.

#include <cstdint>
#include <string>

namespace tarvel::platform {

std::uint64_t processId();
// Whether a process of that id runs on this computer now (also one of
// another user); false when the system says there is none.
bool processRunning(std::uint64_t id);
// This computer's name; empty when the system does not tell.
std::string computerName();
// The system user's name running this process; empty when the system does
// not tell.
std::string userName();
// The environment variable's value in UTF-8; empty when it is not set.
std::string environmentText(const char* name);

} // namespace tarvel::platform
