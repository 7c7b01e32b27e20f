#pragma once
// A configuration as the tool prints it: key=value lines, or JSON for scripts.

#include "model/configuration.h"
#include "text/code_page.h"

#include <string>
#include <string_view>

namespace tarvel::cli {

// The 140 fields as "key=value" lines in catalogue order, each value's bytes
// read in the code page and written as UTF-8.
std::string fieldLines(const Configuration& config, text::CodePage page);

// The 140 fields as one JSON object in catalogue order, every value the
// field's text ("1" or "0" for radio members), its bytes read in the code page.
std::string fieldsJson(const Configuration& config, text::CodePage page);

// A value on one line of tab-separated output: tab, line feed, carriage
// return and backslash as \t, \n, \r and \\.
std::string escapedValue(std::string_view value);

} // namespace tarvel::cli
