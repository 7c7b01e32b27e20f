#pragma once
// Names the installer types or a file names (sites, templates, plan cells,
// a search): two names are the same name when their keys are equal. A key is
// the name in Unicode's composed form (NFC, so "a" with a combining acute is
// "á"), its letter case folded (on Linux ICU's full folding; on Windows the
// system's invariant lower case, which keeps "ß" apart from "ss"). The order
// of names for people is the window's language's collation, in the Qt rooms.

#include <string>
#include <string_view>

namespace tarvel::text {

// The UTF-8 text in composed form; malformed bytes become U+FFFD.
std::string composed(std::string_view utf8);

// The key names are compared by, as UTF-8.
std::string nameKey(std::string_view utf8);

bool sameName(std::string_view a, std::string_view b);

// Whether `key` (a nameKey) holds `part` (a nameKey) anywhere.
bool keyContains(std::string_view key, std::string_view part);

} // namespace tarvel::text
