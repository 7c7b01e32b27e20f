#pragma once
// A configuration as the tool prints it: key=value lines, or JSON for scripts.

#include "model/configuration.h"
#include "model/configuration_diff.h"
#include "text/code_page.h"

#include <string>
#include <string_view>

namespace tarvel::cli {

// The 140 fields as "key=value" lines in catalogue order, values escaped as
// escapedValue() does, their bytes read in the code page and written as UTF-8.
std::string fieldLines(const Configuration& config, text::CodePage page);

// The 140 fields as one JSON object in catalogue order, every value the
// field's text ("1" or "0" for radio members), its bytes read in the code page.
std::string fieldsJson(const Configuration& config, text::CodePage page);

// Differences as `tarvel diff` prints them: "key<TAB>a<TAB>b" lines in
// catalogue order, values escaped; or a JSON array of {key, a, b} objects.
// Texts are read in the code page and written as UTF-8.
std::string differenceLines(const std::vector<FieldDifference>& found, text::CodePage page);
std::string differencesJson(const std::vector<FieldDifference>& found, text::CodePage page);

// A value on one line of text output: tab, line feed, carriage return and
// backslash as \t, \n, \r and \\, every other control byte (NUL to 0x1F,
// and 0x7F) as \xHH with two capital hexadecimal digits.
std::string escapedValue(std::string_view value);

// A file's path on one line of text output, as the system writes it: its
// backslashes stay single (Windows' separators); tab, line feed, carriage
// return and the other control bytes, which no Windows name holds, are
// escaped as escapedValue() escapes them.
std::string escapedPath(std::string_view path);

} // namespace tarvel::cli
