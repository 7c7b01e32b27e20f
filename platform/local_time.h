#pragma once
// The broken-down local time of a moment, as the system's time zone has it.

#include <ctime>

namespace tarvel::platform {

std::tm localTime(std::time_t moment);

} // namespace tarvel::platform
