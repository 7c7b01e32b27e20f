#pragma once
// A configuration as the tool prints it: key=value lines, or JSON for scripts.

#include "model/configuration.h"
#include "model/configuration_diff.h"

#include <string>
#include <string_view>

namespace tarvel::cli {

// The 140 fields as "key=value" lines in catalogue order, values escaped as
// escapedValue() does.
std::string fieldLines(const Configuration& config);

// The 140 fields as one JSON object in catalogue order, every value the
// field's text ("1" or "0" for radio members), its bytes read as Latin-1.
std::string fieldsJson(const Configuration& config);

// Differences as `tarvel diff` prints them: "key<TAB>a<TAB>b" lines in
// catalogue order, values escaped; or a JSON array of {key, a, b} objects.
std::string differenceLines(const std::vector<FieldDifference>& found);
std::string differencesJson(const std::vector<FieldDifference>& found);

// A value on one line of text output: tab, line feed, carriage return and
// backslash as \t, \n, \r and \\, every other control byte (NUL to 0x1F,
// and 0x7F) as \xHH with two capital hexadecimal digits.
std::string escapedValue(std::string_view value);

// Bytes of a field read as Latin-1, as UTF-8 for JSON.
std::string utf8FromLatin1(std::string_view bytes);

} // namespace tarvel::cli
