#pragma once
// A configuration as an installer's site holds it: a few phone numbers, the
// object code and the codes of two inputs, texts of ordinary length for the
// inputs in use, the rest empty; beside the rich configuration, where every
// list is full and every text at its longest.

#include "model/configuration.h"

namespace tarvel::bench {

Configuration typicalConfiguration();

// The least a site holds: the owner's number, the central station's line and
// the object code, no text.
Configuration smallConfiguration();

} // namespace tarvel::bench
