#pragma once
// Names the installer types or a file names (sites, templates, plan cells,
// a search): two names are the same name when their keys are equal. A key is
// the name in Unicode's composed form (NFC, so "a" with a combining acute is
// "á"), its letter case folded (on Linux ICU's full folding; on Windows the
// system's invariant lower case, which keeps "ß" apart from "ss"). The order
// of names for people is the window's language's collation, in the Qt rooms.
//
// A search is looser: installers type without diacritics, so its key also
// drops them ("Pošta Ôčová" is found by "posta ocova"). Names stay apart by
// their diacritics everywhere else: "Pošta" and "Posta" may be two sites.

#include <string>
#include <string_view>

namespace tarvel::text {

// The UTF-8 text in composed form; malformed bytes become U+FFFD.
std::string composed(std::string_view utf8);

// The key names are compared by, as UTF-8.
std::string nameKey(std::string_view utf8);

bool sameName(std::string_view a, std::string_view b);

// The key a search compares by, as UTF-8: the name key decomposed (NFD) with
// its combining marks dropped, and the letters that carry their mark within
// them written as their base letters (ł → l, đ → d, ø → o, ħ → h, ı → i,
// ß → ss), so that "lodz" finds "Łódź" and "strasse" finds "Straße".
std::string searchKey(std::string_view utf8);

// Whether `key` holds `part` anywhere (both nameKey, or both searchKey).
bool keyContains(std::string_view key, std::string_view part);

} // namespace tarvel::text
