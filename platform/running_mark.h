#pragma once
// The sign that a program of this product runs, which its setup and uninstall
// look for before they replace or remove a file: on Windows a named mutex in
// the user's session and one for every session, held until the process ends;
// nothing elsewhere, where a package manager replaces programs in place.

namespace tarvel::platform {

// The names the setup program opens (Local\ and Global\ in front of it).
inline constexpr const char* kRunningMarkName = "TarvelProgrammerRunning";

// Marks the process as running until it ends. Failing to is no reason not to
// run: the setup then cannot tell, as before.
void markRunning();

} // namespace tarvel::platform
