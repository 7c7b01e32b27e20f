// sites and apply: the site library, and a template applied to a file.
#include "cli/cli_support.h"
#include "cli/code_page_option.h"
#include "cli/commands.h"
#include "cli/configuration_output.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/leftover_files.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "sites/qt/site_order.h"
#include "sites/qt/site_transfers.h"
#include "sites/qt/sites_place.h"
#include "sites/site_library.h"
#include "text/utf8.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace tarvel::cli {
namespace {

namespace fs = std::filesystem;

// The result is meant for showing and for building display paths. Once a character has been
// replaced, the text no longer names the file on disk, so open files by the original path.
QString qtPath(const fs::path& path) {
    // A name that is no valid text gets U+FFFD, where u16string() would throw.
    return QString::fromStdString(text::validUtf8(displayPath(path)));
}

// A text of the listing: UTF-8, its control characters escaped (\t, \n, \r,
// \xNN; U+0080 to U+009F as \u0080), every other character as it is.
std::string listedText(std::string_view value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The tests work on decoded characters, not bytes. In UTF-8, "Ä" is the bytes C3 84, and a
    // bytewise test would mistake the 84 for a control character in the range 80 to 9F.
    for (const char32_t c : text::decodeUtf8(value)) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7F)
            out += std::string("\\x") + kDigits[c >> 4] + kDigits[c & 0x0F];
        else if (c >= 0x80 && c <= 0x9F)
            out += std::string("\\u00") + kDigits[c >> 4] + kDigits[c & 0x0F];
        else
            text::appendUtf8(out, c);
    }
    return out;
}

// Both conditions are needed: a transfer that was verified with any result other than "passed"
// does not count.
bool passedCheck(const history::SnapshotInfo& info) {
    return info.verified && info.verifyResult == "passed";
}

std::string nativeAbsolute(const fs::path& path) {
    return QDir::toNativeSeparators(QFileInfo(qtPath(path)).absoluteFilePath()).toStdString();
}

// A default-constructed JSON value is null, so a reader of the output can tell "not recorded" from
// a text.
nlohmann::ordered_json textOrNull(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

// A site as the listing tells it: its file, its template's state, its last transfer.
struct ListedSite {
    // The site is held by reference and the last transfer by pointer, so a ListedSite must not
    // outlive the site list or the transfer map it was made from. In runSites both live until the
    // command returns.
    const sites::SiteEntry& site;
    std::string file;
    std::optional<sites::TemplateState> state;
    // Three values matter: no value when there is no template state, otherwise whether the state
    // is Current. Testing the optional alone asks only whether a state exists, so read its content
    // as well.
    std::optional<bool> current;
    std::string stateName;
    const history::SnapshotInfo* lastTransfer = nullptr;
};

// The library's sites sorted for people, after its warnings and its templates' are told.
std::vector<sites::SiteEntry> sortedSites(const sites::SiteLibrary& library,
                                          std::vector<sites::TemplateEntry>& templates) {
    // Both sources add to one list, so the templates' warnings are reported before the library's.
    // The templates also go back through the reference parameter, because describe needs them to
    // judge each site.
    std::vector<Message> warnings;
    templates = library.templates(&warnings);
    // Not const, since the sites are sorted in place and then moved out.
    auto listing = library.list();
    sites::sortForPeople(listing.sites, sites::preferredLanguage());
    warnings.insert(warnings.end(), listing.warnings.begin(), listing.warnings.end());
    for (const Message& warning : warnings)
        report("Warning: " + warning.english() + ".", {});
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // list would be copied.
    return std::move(listing.sites);
}

using LastTransfers = std::map<QString, history::SnapshotInfo>;

// The history's last transfer of each site file, after the history's warnings are told.
LastTransfers lastTransfersOfSites() {
    // Of the whole history only the map made by lastTransfers is kept, which describe then
    // searches once per site.
    const auto listed = history::HistoryStore(history::historyFolder()).list();
    for (const Message& warning : listed.warnings)
        report("Warning: " + warning.english() + ".", {});
    return sites::lastTransfers(listed.snapshots);
}

// Gathers what both output forms need, so the JSON and the text line cannot disagree about a
// site's state or last transfer.
ListedSite describe(const sites::SiteEntry& site,
                    const std::vector<sites::TemplateEntry>& templates, const LastTransfers& last) {
    ListedSite listed{site, nativeAbsolute(site.file)};
    listed.state = sites::SiteLibrary::templateState(site, templates);
    // Without a state, current stays unset and stateName stays empty. Every state other than
    // Current sets current to false, so a template missing from the library shows as false and
    // only the state name tells the cases apart.
    if (listed.state) {
        listed.current = *listed.state == sites::TemplateState::Current;
        listed.stateName = std::string(sites::templateStateName(*listed.state));
    }
    // The map is searched by comparablePath, not by the path as stored, so its keys must have that
    // same form. A site without a match keeps a null lastTransfer.
    const auto transfer = last.find(sites::comparablePath(site.file));
    if (transfer != last.end())
        listed.lastTransfer = &transfer->second;
    return listed;
}

// ordered_json keeps members in the order they are inserted, so the order of these assignments is
// the order in the output.
nlohmann::ordered_json jsonEntry(const ListedSite& listed) {
    const sites::SiteInfo& info = listed.site.info;
    const history::SnapshotInfo* lastOne = listed.lastTransfer;
    nlohmann::ordered_json entry;
    entry["name"] = info.name;
    entry["customer"] = info.customer;
    entry["address"] = info.address;
    entry["file"] = listed.file;
    entry["template"] = textOrNull(info.templateName);
    // The JSON value is built from the content of the optional: true or false when there is a
    // state, null when there is none.
    entry["templateCurrent"] =
        listed.current ? nlohmann::ordered_json(*listed.current) : nlohmann::ordered_json();
    entry["templateState"] =
        listed.state ? nlohmann::ordered_json(listed.stateName) : nlohmann::ordered_json();
    // The inner braces list pairs that begin with a text, which the library turns into an object.
    // A site without a transfer gets null in place of that object.
    entry["lastTransfer"] =
        lastOne
            ? nlohmann::ordered_json{{"id", lastOne->id},
                                     {"direction", std::string(directionName(lastOne->direction))},
                                     {"time", history::utcText(lastOne->time.utc)},
                                     {"verified", passedCheck(*lastOne)}}
            : nlohmann::ordered_json();
    entry["technician"] = textOrNull(info.technician);
    entry["computer"] = textOrNull(info.computer);
    entry["saved"] = textOrNull(info.saved);
    // Starts as an explicit array, so a site without conflict copies shows [] rather than null.
    nlohmann::ordered_json copies = nlohmann::ordered_json::array();
    for (const fs::path& copy : listed.site.conflictCopies)
        copies.push_back(nativeAbsolute(copy));
    entry["conflictCopies"] = std::move(copies);
    return entry;
}

// Eight columns in the order the description in runSites promises. Missing values leave their
// column empty but keep its tab, so a script can split by position. The file goes through
// escapedPath instead of listedText, and the state's name ends the line.
std::string textLine(const ListedSite& listed) {
    const sites::SiteInfo& info = listed.site.info;
    return listedText(info.name) + "\t" + listedText(info.customer) + "\t" +
           listedText(info.address) + "\t" + escapedPath(listed.file) + "\t" +
           listedText(info.templateName) + "\t" +
           (listed.current ? (*listed.current ? "true" : "false") : "") + "\t" +
           (listed.lastTransfer ? listed.lastTransfer->id : "") + "\t" + listed.stateName + "\n";
}

} // namespace

// The library supplies the sites and templates, the history supplies the last transfers, and
// describe joins them site by site before one of the two writers formats the result. Output is
// collected and written once, after all the warnings.
int runSites(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Lists the site library, one site per line sorted by name in the user's language: name,\n"
        "customer, address, file, template, whether the site is in line with its template\n"
        "(true, false, or empty without a template), the id of the site's last transfer in the\n"
        "history (empty when none) and the template state (current, templateChanged,\n"
        "siteDiffers, notInLibrary, or empty without a template), separated by tabs. Texts\n"
        "are UTF-8 with their control characters escaped (\\t, \\n, \\r, \\xNN); the file\n"
        "is written as the system writes it, its backslashes single.\n"
        "The library lives in the window program's data folder; the environment variable\n"
        "TARVEL_SITES_DIR names another folder.");
    const QCommandLineOption json(
        "json", "Print a JSON array of objects: name, customer, address, file, template, "
                "templateCurrent (true, false or null), templateState (current, "
                "templateChanged, siteDiffers, notInLibrary, or null), lastTransfer (id, "
                "direction, time, verified; or null), and technician, computer and saved (UTC) "
                "of the site's last save (null when its file does not tell).");
    parser.addOptions({json, codePageOption()});
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;
    const sites::SiteLibrary library(sites::sitesFolder(), chosenCodePage(parser));
    library.removeLeftovers();
    std::vector<sites::TemplateEntry> templates;
    // This call also fills templates, so it must run before the loop hands them to describe.
    const std::vector<sites::SiteEntry> sorted = sortedSites(library, templates);
    const auto last = lastTransfersOfSites();

    // Only one of the two collectors is filled, depending on --json. An empty library therefore
    // prints "[]" as JSON and no lines as text.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::string out;
    for (const sites::SiteEntry& site : sorted) {
        const ListedSite listed = describe(site, templates, last);
        if (parser.isSet(json))
            list.push_back(jsonEntry(listed));
        else
            out += textLine(listed);
    }
    // Bytes that are no UTF-8 (a file name in another encoding) become U+FFFD.
    writeOut(parser.isSet(json)
                 ? list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n"
                 : out);
    return kSuccess;
}

// The template and FILE are both looked at before anything is applied, and the changes are printed
// only once applying has succeeded. Unlike runDiff, the status does not tell whether there were
// changes: both cases return kSuccess.
int runApply(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Applies a template to a configuration file: writes FILE (or OUT) with the fields the\n"
        "template sets, keeps every other field, section and line, and prints the fields it\n"
        "changed as 'tarvel diff' prints them (key, value in FILE, value in the template). A\n"
        "site file records the template's name and digest in its [Site] section. TEMPLATE is\n"
        "a template file or the name of one in the site library's templates folder.\n"
        "Exit status: 0 when applied (also when nothing changed), 1 on a file error, when\n"
        "another program changed the file written (FILE, or OUT) while it was being applied\n"
        "(it is then left as that program wrote it), a template that sets a key that is no\n"
        "field, or a phone number FILE's list cannot keep because the number before it is\n"
        "empty (named; nothing is written), 2 on wrong usage.");
    const QCommandLineOption output("output", "Write the result to OUT, leaving FILE as it is.",
                                    "OUT");
    const QCommandLineOption dryRun("dry-run", "Print the changes and write nothing.");
    parser.addOptions({output, dryRun, codePageOption()});
    if (!parseCommand(parser, args, 2, "TEMPLATE FILE",
                      "The template (a file or a name in the library), and the configuration "
                      "file."))
        return kSuccess;
    const text::CodePage page = chosenCodePage(parser);
    const QString templateName = parser.positionalArguments().at(0);
    const QString file = parser.positionalArguments().at(1);
    // Without --output the target is FILE itself, so the checks on the target below also cover
    // applying in place.
    const QString out = parser.isSet(output) ? parser.value(output) : file;
    if (out.isEmpty())
        throw UsageError{"--output takes a file name."};

    // Filled inside the try block and printed after it, so a file error leaves no list of changes
    // in the output.
    std::vector<FieldDifference> changes;
    try {
        const sites::SiteLibrary library(sites::sitesFolder(), page);
        library.removeLeftovers();
        const fs::path target(out.toStdU16String());
        // A bare name such as "plan.tvl" has no parent path, and "." stands in for it so that the
        // current folder is the one tidied.
        removeLeftoverTemporaries(target.has_parent_path() ? target.parent_path() : fs::path("."));
        // The library lists no link, so it writes through none either.
        library.refuseLink(fs::path(file.toStdU16String()));
        // FILE and the target are each checked, since with --output they can be different paths.
        library.refuseLink(target);
        // The name is handed over as UTF-8 explicitly, while the file paths are built from UTF-16.
        const sites::Template applied = library.findTemplate(templateName.toUtf8().toStdString());
        // Asked beforehand so that the failure can say why FILE cannot be opened; an empty reason
        // lets the command go on.
        const std::string reason = whyNotReadable(file);
        if (!reason.empty())
            throw FileError(withReason("Unable to open " + file.toStdString(), reason));
        // --dry-run is passed along rather than handled here, so a trial run and a real one get
        // their list of changes from the same call.
        changes = sites::applyTemplateToFile(
            applied, fs::path(file.toStdU16String()), fs::path(out.toStdU16String()),
            parser.isSet(dryRun), page, [](sites::SiteInfo& site) {
                // The author and time are looked up when the callback runs, not when the command
                // starts, and are stamped into the site's record together.
                sites::stampSave(site, history::currentAuthor(), history::currentMoment().utc);
            });
    } catch (const FileError& e) {
        throw CommandFailure{e.what(), {}};
    }
    // In each line the first value comes from FILE and the second from the template, in the format
    // and code page that diff uses.
    writeOut(differenceLines(changes, page));
    return kSuccess;
}

} // namespace tarvel::cli
