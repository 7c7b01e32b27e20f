#pragma once
// The support report: what an installer hands over when something went
// wrong, in one piece. The window and `tarvel report` gather the same inputs
// (report/qt/) and write the same entries into a zip; the window shows the
// preview before anything is written. Phone numbers and SMS texts are masked
// unless the installer includes them (report/masking.h).

#include "doctor/system_facts.h"
#include "history/snapshot.h"
#include "model/configuration_diff.h"
#include "ports/port_entry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvel::report {

// One past transfer: its trace and, when it left one, its snapshot.
struct PastTransfer {
    std::string id;
    std::optional<history::SnapshotInfo> snapshot;
    std::string trace;
};

// The form open in the window and where it differs from its file.
struct OpenForm {
    std::string file;                         // empty for a form of no file
    std::vector<FieldDifference> differences; // a: the file's value, b: the form's
};

struct CrashRecord {
    std::string name; // its file name in the crash folder
    std::string bytes;
};

struct ReportInputs {
    std::string made;                 // local time, "2027-01-03 11:20:05"
    std::vector<std::string> program; // "Programmer for Tarvel 1.0.0", "Qt 6.4.2", the system ...
    std::string description;          // the installer's own words; may be empty
    doctor::SystemFacts facts;
    std::vector<PortEntry> ports;
    std::vector<std::pair<std::string, std::string>> settings; // name, value
    std::vector<PastTransfer> transfers;                       // newest first
    std::optional<OpenForm> form;                              // none: no window
    std::optional<CrashRecord> crash; // the latest crash record, when there is one
    bool includeValues = false;
};

struct ReportEntry {
    std::string name; // its path inside the zip: "report.txt", "traces/<id>.trace"
    std::string bytes;
};

// report.txt first, then each transfer's trace, then the crash record.
std::vector<ReportEntry> reportEntries(const ReportInputs& inputs);

// What the window shows before writing: report.txt, the names and sizes of
// every entry, then each other entry as it goes in.
std::string reportPreview(const std::vector<ReportEntry>& entries);

} // namespace tarvel::report
