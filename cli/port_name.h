#pragma once
// What a --port value names when the system does not list it, by the rules of
// each system's port names.

#include <QString>

#include <string>

namespace tarvel::cli {

// POSIX: a bare name is a device below /dev unless a file of that name is
// beside the user, which is then meant ("./name"). Windows: the COM name in
// its listed form (com3, COM3: and \\.\COM3 are COM3).
std::string unlistedPortName(const QString& value);

} // namespace tarvel::cli
