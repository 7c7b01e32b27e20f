#pragma once
// Comma-separated values as spreadsheets write them: records end with CRLF or
// LF; a field in double quotes may hold commas, line breaks and doubled
// quotes; a UTF-8 byte order mark at the start is dropped.

#include "text/message.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::batch {

using CsvRecord = std::vector<std::string>;

// A text that is no well-formed CSV; what() names the line, message() says
// it for the window's language.
class CsvError : public MessageError {
public:
    using MessageError::MessageError;
};

struct CsvLine {
    int line = 0; // the line of the text the record starts on, from 1
    CsvRecord fields;
};

// Every record of the text. A record of one empty field on a line of its own
// (a blank line) is left out. Throws CsvError for a quote in an unquoted field,
// text after a closing quote, or a quoted field that never closes.
std::vector<CsvLine> parseCsv(std::string_view text);

// One record, quoted where a field needs it, ended with CRLF.
std::string csvRecord(const CsvRecord& fields);

} // namespace tarvel::batch
