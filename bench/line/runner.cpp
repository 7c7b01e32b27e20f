/*
 * Starts the measured program as a child on a modelled line and works out how it ended. The
 * constructor saves the configuration that each send carries; transfer() then serves one child and
 * turns its exit code and stderr into a Measured. The emulator outlives the single runs, so its
 * memory can be compared after each. keepCleanSend() and keepCleanRead() set the baselines that
 * recordsDifferingFromClean() and readAftermath() compare with, so they have to come first. One
 * name ties together the files of a run.
 */
#include "bench/line/runner.h"

#include "bench/line/rich_configuration.h"
#include "bench/line/typical_configuration.h"
#include "bench/process.h"
#include "files/configuration_file.h"
#include "link/failure.h"
#include "model/field_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tarvel::bench {
namespace {

constexpr std::uint16_t kClockAddress = 0x8000;
// Children keep their transfer history here, not in the user's.
constexpr const char* kHistoryVariable = "TARVEL_HISTORY_DIR";

// The memory the dialer holds, less the clock record, which changes every minute.
MemoryImage withoutClock(const MemoryImage& image) {
    MemoryImage out;
    for (const auto& [address, data] : image.records())
        if (address != kClockAddress)
            out.store(address, data);
    return out;
}

// Keeps empty lines, but a closing newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The failure's message without the command's name before it and the hint after it.
std::string bareReason(std::string line) {
    // Cuts at the first colon only, and only after the command's name, so "tarvel read: no answer:
    // retry" keeps "no answer: retry".
    if (const auto colon = line.find(": "); line.starts_with("tarvel ") && colon != line.npos)
        line.erase(0, colon + 2);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    for (const char* hint : {hints::kCableAndPower, hints::kCableAndPort, hints::kNumberField,
                             hints::kCableOrConnector}) {
        // The joining space is part of what is cut, so the reason does not end in a blank.
        const std::string h = std::string(" ") + hint;
        if (line.ends_with(h))
            line.resize(line.size() - h.size());
    }
    return line;
}

// Splits a failed run's stderr into its reason (the last line the command
// reported, trace lines aside) and the lines after it.
void readFailure(const std::string& err, const std::string& command, Measured& m) {
    std::vector<std::string> lines = linesOf(err);
    std::erase_if(lines, [](const std::string& l) { return l.empty() || l.starts_with('['); });
    // One past the end means not found. The loop runs on after a match so that the last one wins:
    // "tarvel read: x", "a", "b" gives the reason x and the named lines a and b.
    std::size_t at = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(command + ": "))
            at = i;
    if (at == lines.size()) {
        // No line carries the command's prefix, so the last line left serves as the reason, or the
        // exit code when stderr held nothing else. Nothing is named then.
        m.reason = lines.empty() ? "exit " + std::to_string(m.exitCode) : bareReason(lines.back());
        return;
    }
    m.reason = bareReason(lines[at]);
    m.named.assign(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1, lines.end());
}

} // namespace

// The format must take exactly one double; a result over 63 characters is cut.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string chanceText(double percent) {
    if (percent < 1e-6)
        return "below 0.000001%";
    return formatted("%.3g%%", percent);
}

const char* verdict(bool met) {
    return met ? "met" : "**not met**";
}

// The argument has been moved from, so the body reads options_. The folder must exist before the
// configuration is saved into it.
Runner::Runner(Options options) : options_(std::move(options)) {
    std::filesystem::create_directories(options_.work);
    sent_ = options_.work / (options_.typical ? "typical.tvl" : "rich.tvl");
    saveConfiguration(options_.typical ? typicalConfiguration() : richConfiguration(), sent_);
}

// Matches a plain substring of the exchange followed by the fault's label, so "send" lets every
// send through.
bool Runner::selected(Exchange exchange, const Fault& fault) const {
    const std::string what =
        std::string(exchange == Exchange::Send ? "send " : "read ") + fault.label();
    return options_.only.empty() || what.find(options_.only) != std::string::npos;
}

// Both exchanges draw on one counter, so no two names from a Runner are alike: read-noise-1 may be
// followed by send-verified-2.
std::string Runner::nameFor(Exchange exchange, const char* what) {
    return std::string(exchange == Exchange::Send ? "send-" : "read-") + what + "-" +
           std::to_string(++names_);
}

std::filesystem::path Runner::fileOf(const std::string& name, const char* extension) const {
    return options_.work / (name + extension);
}

Measured Runner::transfer(Exchange exchange, const Fault& fault, const std::string& name,
                          Program program) {
    // The line is new for each run, but it is put over the one dialer_, whose memory stays for the
    // comparisons after the line is gone.
    PacedLine line(dialer_, exchange, fault);
    const std::string out = fileOf(name, ".out").string();
    const std::string err = fileOf(name, ".err").string();
    std::vector<std::string> argv{options_.tarvel};
    // Starts this same executable again in its reader mode. It takes none of the options added for
    // the real program further down.
    if (program == Program::ReferenceReader)
        argv = {std::filesystem::canonical("/proc/self/exe").string(), "--reference-reader",
                line.device()};
    else if (exchange == Exchange::Send)
        argv.insert(argv.end(), {"send", sent_.string(), "--port", line.device()});
    else
        argv.insert(argv.end(),
                    {"read", "--port", line.device(), "--output", fileOf(name, ".tvl").string()});
    if (program == Program::TarvelSingle)
        argv.push_back("--single");
    if (program == Program::TarvelVerify)
        argv.push_back("--verify");
    if (program != Program::ReferenceReader) {
        argv.insert(argv.end(), {"--wait", "10"});
        if (options_.trace)
            argv.push_back("--trace");
    }
    const std::string history = kHistoryVariable + ("=" + (options_.work / "history").string());
    Child child(argv, out, err, {history});
    Measured m = line.serve(child);
    // Set before the reason and the resends are worked out, since resends() reads both completed
    // and reason.
    m.completed = !m.hung && m.exitCode == 0;
    if (m.hung)
        m.reason = "still running after 90 s";
    else if (!m.completed)
        readFailure(readFile(err), exchange == Exchange::Send ? "tarvel send" : "tarvel read", m);
    if (exchange == Exchange::Send)
        m.resends = resends(m);
    return m;
}

// Frames the program wrote beyond one per record it got to: all 294 when done,
// the record named when one was not confirmed, else the one the dialer is at.
int Runner::resends(const Measured& m) const {
    // For a failed send whose reason names record 40, 43 whole frames written make 3 resends. A
    // frame cut short is dropped by the division.
    int reached = dialer_.sendRecord() + 1;
    if (m.completed) {
        reached = dialer::kSendRecords;
    } else if (const auto at = m.reason.find("confirm record "); at != std::string::npos) {
        // 15 is the length of "confirm record ", so atoi starts at the number and stops at the
        // first character that is no digit.
        reached = std::atoi(m.reason.c_str() + at + 15);
    }
    // Held at 0 for a run that ended before it had written a frame for each record counted.
    return std::max(0, static_cast<int>(m.programBytes / kFrameBytes) - reached);
}

void Runner::keepCleanSend() {
    cleanMemory_ = withoutClock(dialer_.memory());
}

void Runner::keepCleanRead(const std::string& name) {
    openConfiguration(cleanRead_, fileOf(name, ".tvl"));
}

int Runner::recordsDifferingFromClean() const {
    const MemoryImage held = withoutClock(dialer_.memory());
    int differing = 0;
    // Walks the records of the clean send: one the dialer lacks counts as a difference, one it
    // holds in addition does not. Before keepCleanSend() there is nothing to walk and the result
    // is 0.
    for (const auto& [address, data] : cleanMemory_.records())
        differing += !held.holds(address) || held.at(address) != data;
    return differing;
}

ReadAftermath Runner::readAftermath(const std::string& name, const Measured& m) const {
    ReadAftermath after;
    const auto file = fileOf(name, ".tvl");
    after.fileWritten = std::filesystem::exists(file);
    if (after.fileWritten) {
        Configuration got;
        openConfiguration(got, file);
        int count = 0;
        for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
            count += got.text(id) != cleanRead_.text(id);
        // Set only when there is a file, so callers can tell "no differences" from "nothing to
        // compare".
        after.differing = count;
    }
    // Only a failed run has named lines, so both counts stay 0 after a completed one.
    for (const std::string& line : m.named) {
        if (catalogue::find(line))
            ++after.namedFields;
        else
            ++after.unknownNames;
    }
    return after;
}

} // namespace tarvel::bench
