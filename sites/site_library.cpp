/*
 * Manages a folder of site files together with its folders of templates and deleted sites. A
 * listing reads and parses the .tvl files, puts conflict copies under their sites and sorts the
 * rest by name key; lookups by name build on that listing. A new file gets its name in two steps:
 * freePath() proposes one, and an exclusive creation reserves it, with another round when the name
 * was taken in between. Moves hand on the version read earlier, so that a file changed since then
 * is not moved unnoticed.
 */
#include "sites/site_library.h"

#include "sites/conflict_copies.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/leftover_files.h"
#include "platform/file_system.h"
#include "sites/site_file.h"
#include "text/names.h"
#include "text/utf8.h"

#include <algorithm>
#include <map>
#include <set>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;

// Bounds the numbers freePath() tries as well as the rounds of the loops that reserve a name, so
// that a folder which keeps refusing ends in an error.
constexpr int kMostCopies = 1000;

// Changes ASCII letters alone: the bytes of other UTF-8 letters pass through whole, and the result
// does not depend on the locale.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return out;
}

// "Shop.TVL" counts as well as "Shop.tvl".
bool isTvl(const fs::path& path) {
    return lowered(displayPath(path.extension())) == ".tvl";
}

// The regular files named *.tvl in `folder`. A link is left out with a
// warning: writes into the library refuse links, so listing one would offer a
// site that cannot be saved. So is a file whose kind the system cannot tell
// (under Wine, a name its code page cannot map back to the file).
std::vector<fs::path> tvlFiles(const fs::path& folder, std::vector<Message>& warnings) {
    std::vector<fs::path> found;
    std::error_code ec;
    // The error code stops the loop instead of an exception; the files found up to then are still
    // returned.
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (!isTvl(entry->path()))
            continue;
        std::error_code typeError;
        // symlink_status() describes the link itself; status() would follow it and report the
        // target's kind.
        const fs::file_status kind = entry->symlink_status(typeError);
        if (typeError)
            warnings.push_back(Message(TARVEL_MESSAGE("Unable to open %1"),
                                       {text::validUtf8(displayPath(entry->path()))}));
        else if (fs::is_symlink(kind))
            warnings.push_back(Message(
                TARVEL_MESSAGE("%1 is a symbolic link, which the site library does not take"),
                {text::validUtf8(displayPath(entry->path()))}));
        else if (fs::is_regular_file(kind))
            found.push_back(entry->path());
    }
    std::error_code missing;
    // A folder that does not exist is an empty library and gives no warning; one that exists but
    // failed to be read does.
    if (ec && fs::exists(folder, missing))
        warnings.push_back(
            Message(TARVEL_MESSAGE("Unable to read the folder %1"), {displayPath(folder)}));
    return found;
}

// The name of a site or template without one of its own: its file's stem.
std::string stemName(const fs::path& file) {
    return text::validUtf8(displayPath(file.stem()));
}

// Kept in lower case, because isDeviceName() looks up a lowered key.
constexpr std::string_view kDeviceNames[] = {"con", "prn", "aux", "nul", "conin$", "conout$"};

// Expects the part before the first dot, without blanks at its end; fileStemFor() prepares it so.
bool isDeviceName(std::string_view base) {
    const std::string key = lowered(base);
    if (std::ranges::find(kDeviceNames, key) != std::end(kDeviceNames))
        return true;
    // COM0..COM9 and LPT0..LPT9, also with a superscript digit (¹ ² ³).
    const std::string_view k(key);
    if (k.size() < 4 || (k.substr(0, 3) != "com" && k.substr(0, 3) != "lpt"))
        return false;
    // Whatever follows the three letters must be one digit: "com1" matches, "com10" does not. The
    // superscript digits take two bytes each in UTF-8, hence the comparison as strings.
    const std::string_view digit = k.substr(3);
    return (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') || digit == "\xC2\xB9" ||
           digit == "\xC2\xB2" || digit == "\xC2\xB3";
}

bool isControl(char32_t c) {
    // Both control ranges: below the blank, and DEL with the block after it.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Characters that show nothing and can make one name look like another.
bool isInvisibleFormat(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF || c == 0x00AD;
}

// Takes blanks and dots off both ends: " .Shop. " becomes "Shop", and a text of nothing else
// becomes empty. Windows drops a blank or dot at a name's end, so the file would not have the name
// asked for.
std::u32string trimmedEnds(std::u32string text) {
    const auto first = text.find_first_not_of(U" .");
    if (first == std::u32string::npos)
        return {};
    const auto last = text.find_last_not_of(U" .");
    return text.substr(first, last - first + 1);
}

// Counted in UTF-8 bytes, not letters, and before freePath() adds its number and extension: "
// (1000).tvl" is 11 bytes more.
constexpr std::size_t kMostStemBytes = 180;

// The keys of the names in `folder`, to keep new names unique without regard
// to letter case.
std::set<std::string> takenKeys(const fs::path& folder) {
    // Holds whole file names with their extension, of whatever kind the entries are. A folder that
    // cannot be read gives an empty or partial set, so freePath() asks the disk about its
    // candidate too.
    std::set<std::string> keys;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
        keys.insert(text::nameKey(text::validUtf8(displayPath(entry->path().filename()))));
    return keys;
}

// Built from char8_t so that the text is taken as UTF-8; on Windows a plain char string would be
// read in the system's code page.
fs::path utf8Path(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

// Marked noreturn so that functions returning a path can end with it, without a value to return.
[[noreturn]] void throwUnableToWrite(const fs::path& path) {
    throw FileError(tarvel::unableToWrite(path));
}

void makeFolder(const fs::path& folder) {
    // A folder that is already there is no error, so callers may ask for it before each write.
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throwUnableToWrite(folder);
}

} // namespace

// Turns any site name into a file stem that Windows and Linux both take: drops or replaces
// letters, trims, cuts to the byte limit, trims again and steps around device names. Different
// names may give the same stem; freePath() keeps the files apart.
std::string fileStemFor(std::string_view name) {
    std::u32string stem;
    // Composed first, so that a letter typed as base and accent gives the same stem as the single
    // letter.
    for (const char32_t c : text::decodeUtf8(text::composed(name))) {
        if (isControl(c) || isInvisibleFormat(c))
            continue;
        // "A/B: C" becomes "A_B_ C"; a replaced character still takes its place, where the
        // invisible ones above vanish.
        stem += std::u32string_view(U"<>:\"/\\|?*").find(c) != std::u32string_view::npos ? U'_' : c;
    }
    // Trimmed before the cut, so that blanks in front use up none of the bytes.
    stem = trimmedEnds(std::move(stem));
    std::string out;
    for (const char32_t c : stem) {
        std::string one;
        text::appendUtf8(one, c);
        // Stops at a whole character: after 179 bytes a letter of two bytes no longer fits, and
        // the stem stays at 179 instead of ending in half a letter.
        if (out.size() + one.size() > kMostStemBytes)
            break;
        out += one;
    }
    // The cut may have left a blank or a dot at the new end.
    out = text::encodeUtf8(trimmedEnds(text::decodeUtf8(out)));
    // Reached by an empty name and by one made only of dots, blanks or dropped characters.
    if (out.empty())
        return "site";
    // Windows takes "CON" and "con.x" for the console whatever follows; "CON_" is a name.
    const std::size_t dot = out.find('.');
    // Without a dot, `dot` is npos and the base is the whole stem.
    std::string base = out.substr(0, dot);
    // "con .x" has the base "con" for this check.
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    // The underscore goes behind the base, not at the end: "con.x" becomes "con_.x", as "con.x_"
    // would still name the device.
    if (isDeviceName(base))
        out.insert(base.size(), "_");
    return out;
}

std::optional<std::string> fileNameText(const fs::path& file) {
    try {
        // On Windows the conversion throws for a name that is no valid UTF-16, which the handler
        // turns into none; on Linux the bytes come back unchecked, so isUtf8() has to judge them.
        const std::u8string name = file.filename().u8string();
        std::string text(reinterpret_cast<const char*>(name.data()), name.size());
        if (!text::isUtf8(text))
            return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SiteLibrary::SiteLibrary(fs::path folder, text::CodePage legacy)
    : folder_(std::move(folder)), legacy_(legacy) {}
namespace {

// Moves each sync service's copy of a listed site into that site's entry.
void takeConflictCopies(std::vector<SiteEntry>& sites) {
    // Stems are matched exactly as the disk spells them. Of two files with one stem, such as
    // "Shop.tvl" and "Shop.TVL", emplace keeps the first.
    std::map<std::string, std::size_t> byStem;
    for (std::size_t i = 0; i < sites.size(); ++i)
        byStem.emplace(displayPath(sites[i].file.stem()), i);
    std::vector<bool> copy(sites.size(), false);
    for (std::size_t i = 0; i < sites.size(); ++i)
        for (const std::string& base : conflictCopyBases(displayPath(sites[i].file.stem()))) {
            const auto original = byStem.find(base);
            if (original == byStem.end() || copy[original->second] ||
                !text::sameName(sites[original->second].info.name, sites[i].info.name))
                continue;
            sites[original->second].conflictCopies.push_back(sites[i].file);
            copy[i] = true;
            break;
        }
    // Closes the gaps in place: `kept` never passes `i`, so a move lands on an entry already dealt
    // with, and the order of the rest stays.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        if (copy[i])
            continue;
        if (kept != i) // a move onto itself would empty it
            sites[kept] = std::move(sites[i]);
        ++kept;
    }
    sites.resize(kept);
}

} // namespace

SiteLibrary::Listing SiteLibrary::listIn(const fs::path& folder) const {
    Listing listing;
    for (const fs::path& file : tvlFiles(folder, listing.warnings)) {
        // A file that cannot be read or is no configuration costs a warning, and the listing goes
        // on with the next one.
        const auto bytes = readFileBytes(file);
        if (!bytes) {
            listing.warnings.push_back(
                Message(TARVEL_MESSAGE("Unable to open %1"), {displayPath(file)}));
            continue;
        }
        const ProfileDocument document = ProfileDocument::parse(*bytes);
        if (!holdsSiteSection(document) && !holdsConfigurationSection(document)) {
            listing.warnings.push_back(
                Message(TARVEL_MESSAGE("%1 is not a configuration file"), {displayPath(file)}));
            continue;
        }
        // Only a warning: the site is listed all the same.
        if (!fileNameText(file))
            listing.warnings.push_back(Message(
                TARVEL_MESSAGE("The name of %1 is not valid text; its letters may show wrong"),
                {text::validUtf8(displayPath(file))}));
        // The version comes from the very bytes parsed here, so it belongs to the texts shown and
        // can later tell whether the file has changed.
        SiteEntry site{file, readSiteInfo(document, legacy_), versionOf(bytes), {}};
        // A site without a template keeps a default configuration in its entry, so its fields must
        // not be taken from a listing. templateState() returns before it would look at them.
        if (!site.info.templateName.empty()) // the fields cost most of a listing
            readConfiguration(document, site.configuration);
        // Done before takeConflictCopies(), which compares names: a file without one takes part
        // with its stem.
        if (site.info.name.empty())
            site.info.name = stemName(file);
        listing.sites.push_back(std::move(site));
    }
    // Has to come before the order is built, as it removes entries and the indices below would no
    // longer fit.
    takeConflictCopies(listing.sites);
    // Each key once: folding and composing are the costly part of a listing.
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(listing.sites.size());
    for (std::size_t i = 0; i < listing.sites.size(); ++i)
        order.emplace_back(text::nameKey(listing.sites[i].info.name), i);
    // Equal keys are ordered by path, so sites of one name do not change places between listings.
    std::ranges::sort(order, [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first
                                  : listing.sites[a.second].file < listing.sites[b.second].file;
    });
    std::vector<SiteEntry> sorted;
    sorted.reserve(order.size());
    // Each index occurs once in `order`, so each entry is moved out once; the emptied vector is
    // then replaced.
    for (const auto& [key, i] : order)
        sorted.push_back(std::move(listing.sites[i]));
    listing.sites = std::move(sorted);
    return listing;
}

SiteLibrary::Listing SiteLibrary::list() const {
    return listIn(folder_);
}

SiteLibrary::Listing SiteLibrary::listDeleted() const {
    return listIn(deletedFolder());
}

// A site matches when every word of the query occurs somewhere in its name, customer, address or
// notes, in whatever order. An empty query has no words and returns all sites.
std::vector<SiteEntry> SiteLibrary::search(const std::vector<SiteEntry>& sites,
                                           std::string_view query) {
    std::vector<std::string> words;
    const std::string wanted = text::searchKey(query);
    for (std::size_t at = 0; at < wanted.size();) {
        // min() turns "no further blank" into the end of the text, which also ends the loop.
        // Several blanks in a row give empty pieces, which the next test leaves out.
        const std::size_t end = std::min(wanted.find_first_of(" \t", at), wanted.size());
        if (end > at)
            words.push_back(wanted.substr(at, end - at));
        at = end + 1;
    }
    std::vector<SiteEntry> found;
    for (const SiteEntry& site : sites) {
        // The line breaks keep neighbouring texts apart: the name "Sho" before the customer
        // "Pavol" does not match "hop".
        const std::string key = text::searchKey(site.info.name + "\n" + site.info.customer + "\n" +
                                                site.info.address + "\n" + site.info.notes);
        if (std::ranges::all_of(
                words, [&](const std::string& word) { return text::keyContains(key, word); }))
            found.push_back(site);
    }
    return found;
}

// Tries three meanings in turn: the name in the site, the stem of its file, a path to a .tvl file.
// A later one is tried only when the earlier found nothing, so a site's name wins over a file of
// the same spelling. Conflict copies are no entries of the listing and so are not found by name.
std::vector<SiteEntry> SiteLibrary::sitesNamed(std::string_view name) const {
    const std::vector<SiteEntry> sites = list().sites;
    const std::string wanted = text::nameKey(name);
    std::vector<SiteEntry> found;
    for (const SiteEntry& site : sites)
        if (text::nameKey(site.info.name) == wanted)
            found.push_back(site);
    if (!found.empty())
        return found;
    for (const SiteEntry& site : sites)
        if (text::nameKey(stemName(site.file)) == wanted)
            found.push_back(site);
    if (!found.empty())
        return found;
    std::error_code ec;
    const fs::path given = utf8Path(name);
    if (isTvl(given) && fs::is_regular_file(given, ec)) {
        // A file that does not open as a site counts as not found; the caller gets an empty result
        // and no exception.
        try {
            const SiteFile file = SiteFile::open(given, legacy_);
            SiteEntry site{given, file.info(), file.version(), file.configuration()};
            if (site.info.name.empty())
                site.info.name = stemName(given);
            found.push_back(std::move(site));
        } catch (const FileError&) {
        }
    }
    return found;
}

// None when nothing matches. Several matches are an error that lists their files, since picking
// one could change the wrong site.
std::optional<SiteEntry> SiteLibrary::findSite(std::string_view name) const {
    std::vector<SiteEntry> found = sitesNamed(name);
    if (found.empty())
        return std::nullopt;
    if (found.size() > 1) {
        std::string files;
        for (const SiteEntry& site : found)
            files += (files.empty() ? "" : ", ") + text::validUtf8(displayPath(site.file));
        throw FileError(Message(TARVEL_MESSAGE("More than one site is named %1: %2"),
                                {std::string(name), files}));
    }
    return std::move(found.front());
}

// Proposes "Shop.tvl", then "Shop (2).tvl", "Shop (3).tvl" and so on up to kMostCopies. The name
// is only free at this moment: callers must reserve it with a creation that fails on an existing
// file, and ask again when it does.
fs::path SiteLibrary::freePath(const fs::path& folder, const std::string& name) const {
    const std::string stem = fileStemFor(name);
    const std::set<std::string> taken = takenKeys(folder);
    std::error_code ec;
    for (int n = 1; n <= kMostCopies; ++n) {
        const std::string text = (n == 1 ? stem : stem + " (" + std::to_string(n) + ")") + ".tvl";
        const fs::path candidate = folder / utf8Path(text);
        // The keys catch names that differ only in letter case, also where the file system tells
        // them apart; symlink_status() catches what the set missed, a link without a target
        // included.
        if (!taken.contains(text::nameKey(text)) && !fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
    throwUnableToWrite(folder);
}

fs::path SiteLibrary::create(const Configuration& config, const SiteInfo& info) {
    makeFolder(folder_);
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        const fs::path path = freePath(folder_, info.name);
        // False means that the name was taken since freePath() looked, so the next round asks for
        // another; other failures leave as exceptions.
        if (createSiteFile(path, config, info))
            return path;
    }
    throwUnableToWrite(folder_);
}

// Moves `from` into `folder` under a free name made from `name`, provided it still has the version
// `expected`. The shared end of rename(), remove() and restore().
fs::path SiteLibrary::moveInto(const fs::path& from, const FileVersion& expected,
                               const fs::path& folder, const std::string& name) {
    makeFolder(folder);
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        // The empty file reserves the name; the rename then replaces only it.
        const fs::path to = freePath(folder, name);
        if (!createNewFile(to))
            continue;
        try {
            moveIfUnchanged(from, expected, to);
        } catch (const FileError&) {
            // A refused move must give the reserved name back, or an empty file would stay there
            // and push the next try to a higher number.
            platform::removeFile(to);
            throw;
        }
        return to;
    }
    throwUnableToWrite(folder);
}

// Throws for a link that lies in one of the library's three folders. A link elsewhere, a plain
// file and a missing one pass.
void SiteLibrary::refuseLink(const fs::path& file) const {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec)))
        return;
    // The folder the link lies in counts, not the one its target is in. equivalent() compares the
    // folders themselves, so another spelling of the same folder is recognised.
    const fs::path folder = fs::absolute(file, ec).parent_path();
    for (const fs::path& own : {folder_, templatesFolder(), deletedFolder()})
        if (fs::equivalent(folder, own, ec))
            throw FileError(Message(
                TARVEL_MESSAGE("%1 is a symbolic link, which the site library does not take"),
                {text::validUtf8(displayPath(file))}));
}

int SiteLibrary::removeLeftovers() const {
    return removeLeftoverTemporaries(folder_) + removeLeftoverTemporaries(templatesFolder()) +
           removeLeftoverTemporaries(deletedFolder());
}

// Returns the path the site has afterwards, which callers must use from then on. The save inside
// refuses a file that another program changed since the open above.
fs::path SiteLibrary::rename(const fs::path& site, const std::string& name) {
    SiteFile file = SiteFile::open(site, legacy_);
    SiteInfo info = file.info();
    info.name = name;
    // The name inside first: a crash before the move leaves the site whole.
    file.save(file.configuration(), info);
    const std::string stem = fileStemFor(name);
    // The new name may lead to the same file name, as "A:B" and "A?B" both give "A_B"; then the
    // save was all there was to do.
    if (fileNameText(site) == stem + ".tvl")
        return site;
    // From "shop" to "Shop" the key stays the same, so freePath() would find the site's own file
    // in the way and propose "Shop (2).tvl".
    if (text::nameKey(stem + ".tvl") == text::nameKey(stemName(site) + ".tvl")) {
        // Only the letter case changes: the file keeps its place among the
        // names, unless a file of exactly that name is another one.
        const fs::path to = site.parent_path() / utf8Path(stem + ".tvl");
        std::error_code ec;
        // Where the file system ignores letter case, the new spelling already "exists" as this
        // very file; equivalent() tells that from a different file.
        if (!fs::exists(fs::symlink_status(to, ec)) || fs::equivalent(site, to, ec)) {
            moveIfUnchanged(site, file.version(), to);
            return to;
        }
    }
    // version() is by now that of the save above, so the move accepts the file just written.
    return moveInto(site, file.version(), site.parent_path(), name);
}

fs::path SiteLibrary::duplicate(const fs::path& site, const std::string& name) {
    const SiteFile file = SiteFile::open(site, legacy_);
    const auto bytes = readFileBytes(site);
    if (!bytes)
        throw FileError(unableToOpen(site));
    // The copy keeps every byte of the original but its name.
    ProfileDocument document = ProfileDocument::parse(*bytes);
    SiteInfo info = file.info();
    // Only the name changes: the copy keeps the original's signature and change record, as nothing
    // here stamps it.
    info.name = name;
    writeSiteInfo(info, document);
    makeFolder(folder_);
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        const fs::path path = freePath(folder_, name);
        if (!createNewFile(path))
            continue;
        // On failure the reserved empty file is taken away before the error goes out.
        if (!replaceFile(path, document.bytes(), std::nullopt)) {
            platform::removeFile(path);
            throwUnableToWrite(path);
        }
        return path;
    }
    throwUnableToWrite(folder_);
}

// Moves the site to the deleted ones and returns its new path. With `expected` the caller insists
// on the version it has seen; without it, the version on disk at this moment is used.
fs::path SiteLibrary::remove(const fs::path& site, std::optional<FileVersion> expected) {
    if (!expected)
        expected = readVersioned(site).version;
    if (!expected->exists)
        throw FileError(unableToOpen(site));
    // The file keeps its stem, with a number when a deleted one has it already, so removing two
    // sites called "Shop" keeps both.
    return moveInto(site, *expected, deletedFolder(), stemName(site));
}

// Brings a deleted file back under its present stem, numbered if the name is in use again. The
// name inside the file is not touched, so it may differ from the stem.
fs::path SiteLibrary::restore(const fs::path& deleted) {
    const FileVersion now = readVersioned(deleted).version;
    if (!now.exists)
        throw FileError(unableToOpen(deleted));
    return moveInto(deleted, now, folder_, stemName(deleted));
}

std::vector<TemplateEntry> SiteLibrary::templates(std::vector<Message>* warnings) const {
    // Takes the messages when the caller passes null, so that the code below need not ask.
    std::vector<Message> ignored;
    std::vector<Message>& said = warnings ? *warnings : ignored;
    std::vector<TemplateEntry> found;
    for (const fs::path& file : tvlFiles(templatesFolder(), said)) {
        try {
            // Bytes and version come from one read, so the version in the entry is that of the
            // template loaded.
            const VersionedBytes read = readVersioned(file);
            if (!read.bytes)
                throw FileError(unableToOpen(file));
            const Template loaded =
                templateFrom(ProfileDocument::parse(*read.bytes), file, legacy_);
            found.push_back({file, loaded.name.empty() ? stemName(file) : loaded.name,
                             loaded.digest(), loaded, read.version});
        } catch (const FileError& e) {
            // One unreadable template becomes a message, and the others are still returned.
            said.push_back(e.message());
        }
    }
    // By name key, then by path, so templates of one name have a fixed order and a search for the
    // first match finds the same one each time.
    std::ranges::sort(found, [](const TemplateEntry& a, const TemplateEntry& b) {
        const std::string ka = text::nameKey(a.name), kb = text::nameKey(b.name);
        return ka != kb ? ka < kb : a.file < b.file;
    });
    return found;
}

// Looks for a template's name, then a file's stem, then an existing path; a template in the
// library therefore wins over a file with the same text as its path. The match is loaded again
// from its file, so a failure there reaches the caller.
Template SiteLibrary::findTemplate(std::string_view nameOrPath) const {
    const std::string wanted = text::nameKey(nameOrPath);
    const std::vector<TemplateEntry> known = templates();
    for (const TemplateEntry& entry : known)
        if (text::nameKey(entry.name) == wanted)
            return loadTemplate(entry.file, legacy_);
    for (const TemplateEntry& entry : known)
        if (text::nameKey(stemName(entry.file)) == wanted)
            return loadTemplate(entry.file, legacy_);
    const fs::path given = utf8Path(nameOrPath);
    std::error_code ec;
    if (fs::exists(given, ec))
        return loadTemplate(given, legacy_);
    throw FileError(Message(TARVEL_MESSAGE("No template %1 in %2"),
                            {std::string(nameOrPath), displayPath(templatesFolder())}));
}

// A template whose name has the same key is replaced in its own file, whatever that file is
// called; otherwise a new file is made from the name.
fs::path SiteLibrary::saveTemplate(const Template& made) {
    makeFolder(templatesFolder());
    const std::string wanted = text::nameKey(made.name);
    for (const TemplateEntry& entry : templates())
        if (text::nameKey(entry.name) == wanted) {
            // Passes the version the listing just read, so that a change made since then can be
            // noticed.
            sites::saveTemplate(made, entry.file, entry.version);
            return entry.file;
        }
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        // The empty file reserves the name; the template then takes its place.
        const fs::path path = freePath(templatesFolder(), made.name);
        if (!createNewFile(path))
            continue;
        try {
            // The version of an empty text is that of the file just reserved: the save expects to
            // find it still empty.
            sites::saveTemplate(made, path, versionOf(std::string()));
        } catch (const FileChanged&) {
            throw; // another program wrote the reserved name: that is theirs
        } catch (const FileError&) {
            // The file is still the empty one made here; left behind, it would keep the name
            // taken.
            platform::removeFile(path);
            throw;
        }
        return path;
    }
    throwUnableToWrite(templatesFolder());
}

// None when the site names no template. False covers both a template with another digest and one
// that `known` lacks; templateState() tells these two apart.
std::optional<bool> SiteLibrary::templateCurrent(const SiteInfo& info,
                                                 const std::vector<TemplateEntry>& known) const {
    if (info.templateName.empty())
        return std::nullopt;
    const std::string wanted = text::nameKey(info.templateName);
    for (const TemplateEntry& entry : known)
        if (text::nameKey(entry.name) == wanted)
            return entry.digest == info.templateDigest;
    return false;
}

} // namespace tarvel::sites

namespace tarvel::sites {

std::string_view templateStateName(TemplateState state) {
    switch (state) {
    case TemplateState::Current:
        return "current";
    case TemplateState::TemplateChanged:
        return "templateChanged";
    case TemplateState::SiteDiffers:
        return "siteDiffers";
    case TemplateState::NotInLibrary:
        return "notInLibrary";
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return "notInLibrary";
}

// Finer than templateCurrent(): it compares the fields too. The checks go from the template to the
// site, and the first that applies is the answer, so a site whose template has changed is reported
// as that even when its own fields differ as well.
std::optional<TemplateState> SiteLibrary::templateState(const SiteEntry& site,
                                                        const std::vector<TemplateEntry>& known) {
    if (site.info.templateName.empty())
        return std::nullopt;
    const std::string wanted = text::nameKey(site.info.templateName);
    const auto entry = std::ranges::find_if(
        known, [&](const TemplateEntry& e) { return text::nameKey(e.name) == wanted; });
    if (entry == known.end())
        return TemplateState::NotInLibrary;
    if (entry->digest != site.info.templateDigest)
        return TemplateState::TemplateChanged;
    // Needs the site's fields in the entry; listIn() and sitesNamed() fill them for a site that
    // names a template.
    return templateChanges(entry->loaded, site.configuration).empty() ? TemplateState::Current
                                                                      : TemplateState::SiteDiffers;
}

} // namespace tarvel::sites
