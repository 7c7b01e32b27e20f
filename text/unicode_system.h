#pragma once
// What the names ask of the system, one file per system: unicode_posix.cpp
// (ICU) and unicode_windows.cpp (the Windows API).

#include <string>

namespace tarvel::text::system {

// The text in composed form (NFC); unchanged when the system cannot tell.
std::u16string composed(const std::u16string& text);

// The text in decomposed form (NFD); unchanged when the system cannot tell.
std::u16string decomposed(const std::u16string& text);

// The text with its letter case folded; unchanged when the system cannot tell.
std::u16string caseFolded(const std::u16string& text);

} // namespace tarvel::text::system
