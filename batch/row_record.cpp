/*
 * Turns row records into the CSV texts of the progress file and the report, and reads the progress
 * back. resultName and verifyName give the words for writing, and parseProgress finds values by
 * comparing against those same words, so the two directions cannot drift apart. The header line
 * decides how many fields the lines after it must have. Nothing here touches the disk: callers
 * pass and receive text.
 */
#include "batch/row_record.h"

#include "batch/csv.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace tarvel::batch {
namespace {

// progressText writes its fields in this order and parseProgress reads them by index, f[0] to
// f[10]; a change to the columns must be made in all three places.
const CsvRecord kProgressHeader = {"row",        "fingerprint", "result",  "verify",
                                   "port",       "usb serial",  "start",   "end",
                                   "history id", "technician",  "computer"};
// The columns before technicians were kept.
constexpr std::size_t kUnsignedColumns = 9;
const CsvRecord kReportHeader = {"row",    "site",   "port",       "usb serial", "start",   "end",
                                 "result", "verify", "history id", "technician", "computer"};

// Reading knows just the values listed here: a new result left out would be written but refused
// when read back.
constexpr std::array kResults = {RowResult::Pending, RowResult::Started, RowResult::Sent,
                                 RowResult::Failed, RowResult::Skipped};
constexpr std::array kVerifies = {VerifyResult::None, VerifyResult::Confirmed,
                                  VerifyResult::Differs, VerifyResult::NotConfirmed};

// Compares whole words exactly, so "Sent" does not match "sent"; nothing is returned for an
// unknown word.
template <typename T, std::size_t N, typename Name>
std::optional<T> named(const std::array<T, N>& all, Name name, std::string_view text) {
    for (T value : all)
        if (name(value) == text)
            return value;
    return std::nullopt;
}

} // namespace

std::string_view resultName(RowResult result) {
    switch (result) {
    case RowResult::Pending:
        return "pending";
    case RowResult::Started:
        return "started";
    case RowResult::Sent:
        return "sent";
    case RowResult::Failed:
        return "failed";
    case RowResult::Skipped:
        return "skipped";
    }
    return "pending";
}

std::string_view verifyName(VerifyResult verify) {
    switch (verify) {
    case VerifyResult::None:
        // None is written as an empty field, and an empty field reads back as None.
        return "";
    case VerifyResult::Confirmed:
        return "confirmed";
    case VerifyResult::Differs:
        return "differs";
    case VerifyResult::NotConfirmed:
        return "not confirmed";
    }
    return "";
}

std::filesystem::path progressFileOf(const std::filesystem::path& plan) {
    std::filesystem::path progress = plan;
    // += adds to the file name itself, keeping ".csv"; /= would make a path inside it.
    progress += ".progress";
    return progress;
}

// One line per row, for its latest try; the site, the reason and the earlier tries are left out.
std::string progressText(const std::vector<RowRecord>& records) {
    std::string text = csvRecord(kProgressHeader);
    for (const RowRecord& r : records)
        text += csvRecord({std::to_string(r.row), r.fingerprint, std::string(resultName(r.result)),
                           std::string(verifyName(r.verify)), r.port, r.usbSerial, r.start, r.end,
                           r.historyId, r.technician, r.computer});
    return text;
}

std::vector<RowRecord> parseProgress(std::string_view text) {
    const std::vector<CsvLine> lines = parseCsv(text);
    // The older header is the first nine columns of the present one, so new columns can only go at
    // the end.
    const CsvRecord unsigned_(kProgressHeader.begin(), kProgressHeader.begin() + kUnsignedColumns);
    if (lines.empty() ||
        (lines.front().fields != kProgressHeader && lines.front().fields != unsigned_))
        throw std::runtime_error("line 1: not the header of a progress file");
    const std::size_t columns = lines.front().fields.size();
    std::vector<RowRecord> records;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const CsvRecord& f = lines[n].fields;
        const std::string where = "line " + std::to_string(lines[n].line) + ": ";
        // Counted against the file's own header: nine fields under an eleven-column header are
        // refused.
        if (f.size() != columns)
            throw std::runtime_error(where + "not " + std::to_string(columns) + " fields");
        RowRecord r;
        const auto [end, error] = std::from_chars(f[0].data(), f[0].data() + f[0].size(), r.row);
        // The whole field must be a number of at least 1: "12x" stops at the x, an empty or too
        // large one sets the error, and "0" fails the last test.
        if (error != std::errc() || end != f[0].data() + f[0].size() || r.row < 1)
            throw std::runtime_error(where + "\"" + f[0] + "\" is no row number");
        const auto result = named(kResults, resultName, f[2]);
        const auto verify = named(kVerifies, verifyName, f[3]);
        // An empty verify is a found value, None, and passes; a missing value means an unknown
        // word.
        if (!result || !verify)
            throw std::runtime_error(where + "unknown result \"" + f[2] + "\" or verify \"" + f[3] +
                                     "\"");
        r.fingerprint = f[1];
        r.result = *result;
        r.verify = *verify;
        r.port = f[4];
        r.usbSerial = f[5];
        r.start = f[6];
        r.end = f[7];
        r.historyId = f[8];
        // Older lines end at f[8], so reading on would run past them; both names stay empty.
        if (columns > kUnsignedColumns) {
            r.technician = f[9];
            r.computer = f[10];
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::string reportText(const std::vector<RowRecord>& records) {
    std::string text = csvRecord(kReportHeader);
    auto line = [&](const RowRecord& r) {
        text += csvRecord({std::to_string(r.row), r.site, r.port, r.usbSerial, r.start, r.end,
                           std::string(resultName(r.result)), std::string(verifyName(r.verify)),
                           r.historyId, r.technician, r.computer});
    };
    for (const RowRecord& r : records) {
        // Each try becomes a line of its own, so a row sent at its third try takes three lines,
        // the successful one last.
        for (const RowRecord& before : r.earlier)
            line(before);
        line(r);
    }
    return text;
}

} // namespace tarvel::batch
