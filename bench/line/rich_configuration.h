#pragma once
// The configuration every transfer of the bench carries: every phone list
// full, every SMS text as long as it can be typed, every code and number set.

#include "model/configuration.h"

namespace tarvel::bench {

Configuration richConfiguration();

} // namespace tarvel::bench
