/*
 * Turns gathered inputs into the named entries of a report, and those entries into a text preview.
 * summary() writes report.txt section by section, with helpers that format a port or a transfer.
 * reportEntries() puts that text first and adds the traces and the crash bytes; reportPreview()
 * relies on this order. The includeValues choice is applied while the entries are made, so the
 * preview shows the same bytes the entries hold.
 */
#include "report/support_report.h"

#include "doctor/diagnosis.h"
#include "model/field_catalogue.h"
#include "report/masking.h"

#include <algorithm>
#include <filesystem>

namespace tarvel::report {
namespace {

std::string section(const std::string& title) {
    return "\n== " + title + "\n";
}

// Goes by the field's kind in the catalogue, so a new field of either kind is masked without a
// change here. A new kind that holds private data has to be added to this test.
bool isPrivate(FieldId field) {
    const FieldKind kind = catalogue::spec(field).kind;
    return kind == FieldKind::PhoneNumber || kind == FieldKind::SmsText;
}

std::string portLine(const PortEntry& port, const doctor::SystemFacts& facts) {
    std::string line = port.name;
    if (!port.path.empty() && port.path != port.name)
        line += "  " + port.path;
    if (!port.description.empty())
        line += "  " + port.description;
    if (const std::string usb = usbIdentityText(port); !usb.empty())
        line += "; " + usb;
    // Finds the driver in two steps: the facts with the port's name give its device, and the
    // device's entry gives the driver. For a port seen on device "1-2" whose entry has driver
    // "ftdi_sio" and no version, this adds "; driver ftdi_sio".
    for (const doctor::PortFacts& seen : facts.ports) {
        if (seen.name != port.name)
            continue;
        // The test for an empty seen.device keeps a port with no known USB device from matching an
        // entry whose own device field is empty.
        for (const doctor::UsbDevice& device : facts.devices)
            if (device.device == seen.device && !seen.device.empty())
                line += "; driver " +
                        (device.driver.empty() ? std::string("none") : device.driver) +
                        (device.driverVersion.empty() ? "" : " " + device.driverVersion);
    }
    return line + "\n";
}

// A path a snapshot keeps (with '/'), with the system's separators, as the
// history's listing prints it.
std::string systemPath(std::string path) {
    // The separator is a wide character on Windows, hence the cast to char. Where it is already
    // '/', the path is returned unchanged.
    constexpr auto separator = std::filesystem::path::preferred_separator;
    if constexpr (separator != '/')
        std::ranges::replace(path, '/', static_cast<char>(separator));
    return path;
}

std::string transferLine(const PastTransfer& t) {
    std::string line = t.id;
    if (t.snapshot) {
        const history::SnapshotInfo& s = *t.snapshot;
        line += "  " + s.time.local + "  " + std::string(history::directionName(s.direction)) +
                "  " + s.port + "  " + systemPath(s.sourceFile);
        if (s.verified)
            line += "  verified: " + s.verifyResult;
        if (!s.note.empty())
            line += "  note: " + s.note;
    } else {
        line += "  no snapshot (a transfer that failed, or a connection test)";
    }
    // Has to stay in step with the entry name built in reportEntries(), since it tells the reader
    // where to look in the zip.
    return line + "  trace: traces/" + t.id + ".trace\n";
}

std::string summary(const ReportInputs& in) {
    std::string text = "Support report of Programmer for Tarvel\nMade: " + in.made + "\n";
    text += in.includeValues ? "Values: included as they are\n"
                             : "Values: phone numbers and SMS texts masked (digits as #, letters "
                               "as x), in the form and in the traces\n";
    text += section("Program");
    for (const std::string& line : in.program)
        text += line + "\n";
    text += section("Installer's description");
    text += (in.description.empty() ? std::string("(none given)") : in.description) + "\n";
    text += section("Cable doctor");
    text += doctor::findingsText(doctor::diagnose(in.facts), in.facts);
    text += section("Ports");
    if (in.ports.empty())
        text += "(none)\n";
    for (const PortEntry& port : in.ports)
        text += portLine(port, in.facts);
    text += section("Settings");
    for (const auto& [name, value] : in.settings)
        text += name + ": " + value + "\n";
    text += section("Open form");
    // No form at all means the command line made the report; a form with an empty file name is an
    // open one that was never tied to a file.
    if (!in.form) {
        text += "(no window: the command line has no form)\n";
    } else {
        text += "File: " + (in.form->file.empty() ? std::string("(none)") : in.form->file) + "\n";
        if (in.form->differences.empty())
            text += "The form holds what its file holds.\n";
        else
            text += std::to_string(in.form->differences.size()) +
                    (in.form->differences.size() == 1 ? " field differs" : " fields differ") +
                    " from the file (file, then form):\n";
        for (const FieldDifference& d : in.form->differences) {
            // Both sides are masked alike, so two different values can look the same: "0171" and
            // "0172" both print as "####". The line still tells that the field differs, and a
            // change of length stays visible.
            const bool hide = !in.includeValues && isPrivate(d.field);
            text += "  " + catalogue::spec(d.field).name + ": \"" + (hide ? maskedText(d.a) : d.a) +
                    "\", \"" + (hide ? maskedText(d.b) : d.b) + "\"\n";
        }
    }
    text += section("Last transfers, newest first");
    if (in.transfers.empty())
        text += "(none kept)\n";
    for (const PastTransfer& t : in.transfers)
        text += transferLine(t);
    text += section("Crash record");
    // The same "crash/" name that reportEntries() gives the record's entry.
    text += in.crash ? "crash/" + in.crash->name + " (the latest)\n" : std::string("(none)\n");
    return text;
}

} // namespace

std::vector<ReportEntry> reportEntries(const ReportInputs& inputs) {
    std::vector<ReportEntry> entries{{"report.txt", summary(inputs)}};
    // Each transfer gets an entry, even when its trace is empty, so that the path printed by
    // transferLine() exists in the report.
    for (const PastTransfer& t : inputs.transfers)
        entries.push_back(
            {"traces/" + t.id + ".trace", inputs.includeValues ? t.trace : maskedTrace(t.trace)});
    // The crash record's bytes go in as they were read, whatever includeValues says.
    if (inputs.crash)
        entries.push_back({"crash/" + inputs.crash->name, inputs.crash->bytes});
    return entries;
}

std::string reportPreview(const std::vector<ReportEntry>& entries) {
    // front() on an empty vector is undefined, so this test must come before it.
    if (entries.empty())
        return {};
    std::string text = entries.front().bytes;
    text += section("Files in the report");
    // The list includes report.txt itself, and the sizes are those of the entries after any
    // masking.
    for (const ReportEntry& entry : entries)
        text += entry.name + "  (" + std::to_string(entry.bytes.size()) + " bytes)\n";
    // Starts at 1 because entry 0, report.txt, already stands at the top of the preview.
    for (std::size_t i = 1; i < entries.size(); ++i)
        text += section(entries[i].name) + entries[i].bytes;
    return text;
}

} // namespace tarvel::report
