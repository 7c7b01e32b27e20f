#pragma once

#include <QSettings>

#include <memory>

namespace tarvel::history {

// The window program's own settings: a portable copy's .ini file beside the
// programs, else the user's (opening the user's registry key creates it, so a
// portable copy never asks for it).
std::unique_ptr<QSettings> windowSettings();

} // namespace tarvel::history
