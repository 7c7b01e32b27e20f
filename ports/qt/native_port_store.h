#pragma once
// The system's own place for the remembered port where that is not a
// settings file: on Windows the registry key \Software\Kelvara, under
// HKEY_LOCAL_MACHINE or, where this user may not write there, under
// HKEY_CURRENT_USER. Nothing on other systems.

#include "ports/port_selection.h"

#include <memory>

namespace tarvel {

std::unique_ptr<PortStore> nativePortStore();

} // namespace tarvel
