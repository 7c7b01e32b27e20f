/*
 * Collects what a support report needs from the running system and from the history and data
 * folders into one ReportInputs. gatherReportInputs() drives it, calling a helper for the
 * settings, one for the past transfers and one for the crash record. Missing pieces do not stop
 * the gathering: a transfer without a snapshot, an absent trace or a missing crash folder just
 * leaves its part empty. Nothing is masked at this stage; that happens when the report's entries
 * are made.
 */
#include "report/qt/report_inputs.h"

#include "files/file_access.h"
#include "history/history_store.h"
#include "history/trace_store.h"
#include "ports/qt/serial_ports.h"
#include "text/code_page.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QSysInfo>
#include <QtGlobal>

namespace tarvel::report {
namespace {

namespace fs = std::filesystem;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A remembered value as text: a window's corner, size or place as its
// numbers (QVariant turns none of them into text), a list joined.
std::string settingText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        // Window places and states are the system's bytes, of no use to read.
        return "(" + std::to_string(value.toByteArray().size()) + " bytes)";
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return utf8(QStringLiteral("%1, %2").arg(p.x()).arg(p.y()));
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return utf8(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()));
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return utf8(
            QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }
    // A single string converts to a list of one, so text and lists share this path: "COM3" stays
    // COM3, and the list "a", "b" becomes "a, b".
    default:
        return utf8(value.toStringList().join(QStringLiteral(", ")));
    }
}

// The folders, code page and languages come first and are listed even without a settings object;
// the remembered keys follow only when there is one.
std::vector<std::pair<std::string, std::string>> settingsOf(const Gathering& where) {
    std::vector<std::pair<std::string, std::string>> lines{
        {"history folder", displayPath(where.historyFolder)},
        {"data folder", displayPath(where.dataFolder)},
        {"site library", displayPath(where.sitesFolder)},
        {"code page of texts when none is chosen",
         std::string(text::codePageName(text::defaultCodePage().page))},
        {"system languages", utf8(QLocale::system().uiLanguages().join(QStringLiteral(", ")))},
    };
    if (!where.settings)
        return lines;
    lines.emplace_back("settings file", utf8(QDir::toNativeSeparators(where.settings->fileName())));
    for (const QString& key : where.settings->allKeys())
        lines.emplace_back(utf8(key), settingText(where.settings->value(key)));
    return lines;
}

// Takes the ids in the order the trace store gives them and stops at kReportTransfers. Nothing is
// sorted here, so "newest first" in the report rests on ids().
std::vector<PastTransfer> lastTransfers(const fs::path& folder) {
    const history::TraceStore traces(folder);
    const history::HistoryStore store(folder);
    std::vector<PastTransfer> transfers;
    for (const std::string& id : traces.ids()) {
        if (transfers.size() == kReportTransfers)
            break;
        PastTransfer t;
        t.id = id;
        // A trace that cannot be had becomes an empty text, and the transfer still counts towards
        // the limit.
        t.trace = traces.trace(id).value_or(std::string());
        // info() throws for an id without a snapshot. The catch stays inside the loop so that one
        // such transfer is still listed and the later ones are still read.
        try {
            t.snapshot = store.info(id);
        } catch (const std::exception&) {
            // A failed transfer's or a connection test's: no snapshot.
        }
        transfers.push_back(std::move(t));
    }
    return transfers;
}

} // namespace

std::optional<CrashRecord> latestCrashRecord(const fs::path& folder) {
    std::optional<std::pair<fs::file_time_type, fs::path>> newest;
    std::error_code ec;
    // The error code versions keep a missing or unreadable folder from throwing: ec is set, the
    // loop does not run and the result is none. An error midway ends the loop with the newest file
    // found so far.
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        // Kept apart from ec, so that a file that vanishes while being looked at is skipped
        // without ending the scan.
        std::error_code fileError;
        if (!entry->is_regular_file(fileError))
            continue;
        const auto changed = entry->last_write_time(fileError);
        if (fileError)
            continue;
        // The path decides between equal times, so the choice does not depend on the folder's
        // order: of a.txt and b.txt changed at the same moment, b.txt wins.
        if (!newest || std::tie(changed, entry->path()) > std::tie(newest->first, newest->second))
            newest = {changed, entry->path()};
    }
    if (!newest)
        return std::nullopt;
    // Only the winner is read. If that fails the result is none, without falling back to an older
    // record.
    const auto bytes = readFileBytes(newest->second);
    if (!bytes)
        return std::nullopt;
    return CrashRecord{displayPath(newest->second.filename()), *bytes};
}

ReportInputs gatherReportInputs(const Gathering& where) {
    // description, form and includeValues are left for the caller to fill in; until it does,
    // includeValues is false and the values get masked.
    ReportInputs inputs;
    inputs.made = utf8(QDateTime::currentDateTime().toString(Qt::ISODate));
    inputs.program = {
        utf8(where.program),
        "Qt " + std::string(qVersion()) + " (built with " QT_VERSION_STR ")",
        utf8(QSysInfo::prettyProductName() + QStringLiteral(", kernel ") +
             QSysInfo::kernelVersion() + QStringLiteral(", ") + QSysInfo::currentCpuArchitecture()),
    };
    inputs.facts = doctor::systemFacts();
    inputs.ports = systemSerialPorts();
    inputs.settings = settingsOf(where);
    inputs.transfers = lastTransfers(where.historyFolder);
    inputs.crash = latestCrashRecord(where.dataFolder / kCrashFolder);
    return inputs;
}

} // namespace tarvel::report
