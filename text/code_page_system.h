#pragma once
// What the code page seam asks of the system, one file per system:
// code_page_posix.cpp (glibc's iconv, ICU) and code_page_windows.cpp.

#include "text/code_page.h"

#include <optional>
#include <string>

namespace tarvel::text::system {

// The character the system's converter gives byte `b` alone; nothing when the
// code page leaves the byte undefined.
std::optional<char32_t> decodedByte(CodePage page, unsigned char b);

// The canonical decomposition of `c` (NFD): a letter with marks gives its
// base letter first, then the marks; empty when `c` has none.
std::u32string decomposition(char32_t c);

// The system's choice of code page; see systemCodePage().
CodePage chosenCodePage();

} // namespace tarvel::text::system
