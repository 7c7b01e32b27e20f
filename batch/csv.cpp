#include "batch/csv.h"

namespace tarvel::batch {
namespace {

[[noreturn]] void fault(int line, const char* what) {
    throw CsvError(
        Message(TARVEL_MESSAGE("line %1: %2"), {std::to_string(line), Message(what, {})}));
}

// Appends the quoted field whose text starts at `i` (past its opening quote)
// to `field`, a doubled quote as one, counting its line breaks into `line`;
// where the text goes on after its closing quote.
std::size_t readQuoted(std::string_view text, std::size_t i, int& line, std::string& field) {
    const int opened = line;
    for (;;) {
        if (i >= text.size())
            fault(opened, TARVEL_MESSAGE("a quoted field does not end"));
        const char q = text[i++];
        if (q == '"') {
            if (i < text.size() && text[i] == '"') {
                field += '"';
                ++i;
                continue;
            }
            return i;
        }
        if (q == '\n')
            ++line;
        field += q;
    }
}

} // namespace

// One state machine over the characters: its state is the locals the two
// lambdas share, so it stays one function.
std::vector<CsvLine> parseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<CsvLine> records;
    CsvLine current{1, {}};
    std::string field;
    int line = 1;
    bool atFieldStart = true;
    bool afterQuote = false; // the field was quoted and its closing quote came
    bool touched = false;    // the record has a comma, a quote or a character

    auto endField = [&] {
        current.fields.push_back(std::move(field));
        field.clear();
        atFieldStart = true;
        afterQuote = false;
    };
    auto endRecord = [&] {
        endField();
        if (touched)
            records.push_back(std::move(current));
        current = CsvLine{line, {}};
        touched = false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool lineEnd =
            c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] == '\n'));
        if (lineEnd) {
            i += c == '\r' ? 2 : 1;
            ++line;
            endRecord();
            continue;
        }
        if (c == ',') {
            touched = true;
            endField();
            ++i;
            continue;
        }
        if (afterQuote)
            fault(line, TARVEL_MESSAGE("text after a closing quote"));
        touched = true;
        if (c == '"' && atFieldStart) {
            atFieldStart = false;
            i = readQuoted(text, i + 1, line, field);
            afterQuote = true;
            continue;
        }
        if (c == '"')
            fault(line, TARVEL_MESSAGE("a quote inside a field that does not start with one"));
        atFieldStart = false;
        field += c;
        ++i;
    }
    if (touched)
        endRecord();
    return records;
}

std::string csvRecord(const CsvRecord& fields) {
    std::string out;
    for (std::size_t n = 0; n < fields.size(); ++n) {
        if (n > 0)
            out += ',';
        const std::string& f = fields[n];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

} // namespace tarvel::batch
