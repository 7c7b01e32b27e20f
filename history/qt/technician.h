#pragma once
// The technician at this computer, as both programs find them: the
// environment variable first (a command line run for someone else), then the
// name the window remembers, then the system user's name.

#include "history/author.h"

#include <string>

class QSettings;

namespace tarvel::history {

inline constexpr const char* kTechnicianVariable = "TARVEL_TECHNICIAN";
// The window's settings key of the name the installer gave.
inline constexpr const char* kTechnicianKey = "technician/name";

// TARVEL_TECHNICIAN, else the name kept in `settings` (none: the user's
// settings of the window program), else the system user's name. UTF-8.
std::string technicianName(const QSettings* settings = nullptr);
// Whether a name was given, by the variable or in the settings.
bool technicianGiven(const QSettings* settings);
// The system user's name; empty when the system tells none.
std::string systemUserName();
// This computer's name as the network knows it.
std::string computerName();

// The technician and this computer.
Author currentAuthor(const QSettings* settings = nullptr);

} // namespace tarvel::history
