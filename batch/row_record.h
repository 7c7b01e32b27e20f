#pragma once
// What became of each row of a plan: the progress file kept beside the plan
// after every row, and the report of a run. Both are CSV.
//
// Progress: row,fingerprint,result,verify,port,usb serial,start,end,history id,
//           technician,computer
// Report:   row,site,port,usb serial,start,end,result,verify,history id,technician,computer
//           (a line per try of a row in the run, oldest first)

#include "text/message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::batch {

// How a row's send went: not tried, under way (a run that stopped then left
// its dialer in doubt), sent whole, failed, skipped by the installer.
enum class RowResult { Pending, Started, Sent, Failed, Skipped };
// The read-back after the send: none ran, the dialer holds what was sent, it
// holds something else, or the read-back could not tell.
enum class VerifyResult { None, Confirmed, Differs, NotConfirmed };

std::string_view resultName(RowResult result);
std::string_view verifyName(VerifyResult verify);

struct RowRecord {
    int row = 0;
    std::string fingerprint;
    std::string site;
    RowResult result = RowResult::Pending;
    VerifyResult verify = VerifyResult::None;
    std::string port;
    std::string usbSerial;
    std::string start; // local time, ISO 8601 with its offset
    std::string end;
    std::string historyId;
    std::string technician; // who ran the row, on which computer
    std::string computer;
    // Not kept in the files: why the row is not done, for messages.
    Message reason;
    bool partlySent = false;
    bool stopped = false; // the run was stopped during the try
    // This run's earlier tries of the row, oldest first (the report's lines).
    std::vector<RowRecord> earlier;

    // Sent and confirmed: never sent again.
    bool done() const { return result == RowResult::Sent && verify == VerifyResult::Confirmed; }
};

// PLAN.csv.progress beside PLAN.csv.
std::filesystem::path progressFileOf(const std::filesystem::path& plan);

std::string progressText(const std::vector<RowRecord>& records);
// Throws std::runtime_error naming the line when the text is no progress file.
// A progress file written before technicians were kept lacks their columns.
std::vector<RowRecord> parseProgress(std::string_view text);

std::string reportText(const std::vector<RowRecord>& records);

} // namespace tarvel::batch
