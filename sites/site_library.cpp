/*
 * Works directly on the folder: each listing reads and parses the files anew, and a lookup by name
 * searches such a listing. New and moved site files get their names in two steps: freePath()
 * proposes one, then creating an empty file claims it, and the callers try again when the name was
 * taken in between. Listings turn files they cannot use into warnings, while operations that
 * change the library report failure by throwing FileError.
 */
#include "sites/site_library.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "platform/file_system.h"
#include "sites/site_file.h"

#include <algorithm>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;

// Bounds both the numbers freePath() tries and the attempts to claim a name, so a folder that
// refuses every new file ends in an error and not in an endless loop.
constexpr int kMostCopies = 1000;

// Folds A to Z only. Bytes from 0x80 up pass unchanged, so the result does not depend on the
// locale and multi-byte characters stay whole.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return out;
}

bool isTvl(const fs::path& path) {
    return lowered(displayPath(path.extension())) == ".tvl";
}

// The regular files named *.tvl in `folder`, links left out.
std::vector<fs::path> tvlFiles(const fs::path& folder, std::vector<Message>& warnings) {
    std::vector<fs::path> found;
    std::error_code ec;
    // The error_code forms keep the walk from throwing; an error ends the loop, and the files
    // found until then are still returned.
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        // Kept apart from ec, so a file whose type cannot be read is judged alone and does not end
        // the walk. is_regular_file follows links, hence the separate test for them.
        std::error_code typeError;
        if (isTvl(entry->path()) && entry->is_regular_file(typeError) &&
            !entry->is_symlink(typeError))
            found.push_back(entry->path());
    }
    // A folder that does not exist is simply an empty library and gives no warning; only one that
    // exists but cannot be read does.
    std::error_code missing;
    if (ec && fs::exists(folder, missing))
        warnings.push_back(
            Message(TARVEL_MESSAGE("Unable to read the folder %1"), {displayPath(folder)}));
    return found;
}

std::string sortKey(const SiteEntry& site) {
    return lowered(site.info.name);
}

[[noreturn]] void throwUnableToWrite(const fs::path& path) {
    throw FileError(tarvel::unableToWrite(path));
}

// Does nothing when the folder is there already, so it can run before each change.
void makeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throwUnableToWrite(folder);
}

} // namespace

std::string fileStemFor(std::string_view name) {
    std::string stem;
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7F ||
            std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            stem += '_';
        else if (c < 0x80)
            stem += static_cast<char>(c);
        else { // Latin-1 as UTF-8
            // A byte from 0x80 up becomes two: 0xE1 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x21 = 0xA1,
            // which is "á" in UTF-8.
            stem += static_cast<char>(0xC0 | (c >> 6));
            stem += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    // " A/B. " has become " A_B. " by now; first is 1 and last is 3, which leaves "A_B". A name of
    // blanks and dots alone has no first and gives "site".
    const auto first = stem.find_first_not_of(" .");
    if (first == std::string::npos)
        return "site";
    const auto last = stem.find_last_not_of(" .");
    return stem.substr(first, last - first + 1);
}

SiteLibrary::SiteLibrary(fs::path folder) : folder_(std::move(folder)) {}

SiteLibrary::Listing SiteLibrary::listIn(const fs::path& folder) const {
    Listing listing;
    for (const fs::path& file : tvlFiles(folder, listing.warnings)) {
        const auto bytes = readFileBytes(file);
        if (!bytes) {
            listing.warnings.push_back(
                Message(TARVEL_MESSAGE("Unable to open %1"), {displayPath(file)}));
            continue;
        }
        const ProfileDocument document = ProfileDocument::parse(*bytes);
        // A plain configuration file without [Site] is listed too, under its file's stem.
        if (!holdsSiteSection(document) && !holdsConfigurationSection(document)) {
            listing.warnings.push_back(
                Message(TARVEL_MESSAGE("%1 is not a configuration file"), {displayPath(file)}));
            continue;
        }
        SiteEntry site{file, readSiteInfo(document)};
        if (site.info.name.empty())
            site.info.name = displayPath(file.stem());
        listing.sites.push_back(std::move(site));
    }
    // The path decides between sites of the same name, so their order does not depend on the order
    // in which the folder yields its files.
    std::ranges::sort(listing.sites, [](const SiteEntry& a, const SiteEntry& b) {
        const std::string ka = sortKey(a), kb = sortKey(b);
        return ka != kb ? ka < kb : a.file < b.file;
    });
    return listing;
}

SiteLibrary::Listing SiteLibrary::list() const {
    return listIn(folder_);
}

SiteLibrary::Listing SiteLibrary::listDeleted() const {
    return listIn(deletedFolder());
}

std::vector<SiteEntry> SiteLibrary::search(const std::vector<SiteEntry>& sites,
                                           std::string_view query) {
    std::vector<std::string> words;
    const std::string wanted = lowered(query);
    // Two blanks in a row make no empty word: for "a  b" the steps are at 0 ("a"), at 2 (nothing,
    // as end equals at) and at 3 ("b"). A last word without a blank after it ends at the size.
    for (std::size_t at = 0; at < wanted.size();) {
        const std::size_t end = std::min(wanted.find_first_of(" \t", at), wanted.size());
        if (end > at)
            words.push_back(wanted.substr(at, end - at));
        at = end + 1;
    }
    std::vector<SiteEntry> found;
    for (const SiteEntry& site : sites) {
        // The line breaks keep neighbouring texts apart: a name ending in "ab" and a customer
        // starting with "cd" are not found by "bc".
        const std::string text = lowered(site.info.name + "\n" + site.info.customer + "\n" +
                                         site.info.address + "\n" + site.info.notes);
        if (std::ranges::all_of(words, [&](const std::string& word) {
                return text.find(word) != std::string::npos;
            }))
            found.push_back(site);
    }
    return found;
}

std::optional<SiteEntry> SiteLibrary::findSite(std::string_view name) const {
    const std::vector<SiteEntry> sites = list().sites;
    const std::string wanted = lowered(name);
    // All names are tried before any file stem, so a site really named this wins over a file that
    // is merely called so. Among equal names the first in listing order is taken.
    for (const SiteEntry& site : sites)
        if (lowered(site.info.name) == wanted)
            return site;
    for (const SiteEntry& site : sites)
        if (lowered(displayPath(site.file.stem())) == wanted)
            return site;
    std::error_code ec;
    const fs::path given(std::u8string(name.begin(), name.end()));
    // The path may lie outside the library. A file that is there but cannot be opened as a site
    // gives nothing, as an unknown name does.
    if (isTvl(given) && fs::is_regular_file(given, ec)) {
        try {
            const SiteFile file = SiteFile::open(given);
            SiteEntry site{given, file.info()};
            if (site.info.name.empty())
                site.info.name = displayPath(given.stem());
            return site;
        } catch (const FileError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Only a proposal: another program may take the name before the caller uses it, so the caller must
// claim it with a call that refuses an existing file.
fs::path SiteLibrary::freePath(const fs::path& folder, const std::string& name) const {
    const std::string stem = fileStemFor(name);
    std::error_code ec;
    for (int n = 1; n <= kMostCopies; ++n) {
        // The first try has no number and the second is "(2)"; there is no "(1)".
        const std::string text = n == 1 ? stem : stem + " (" + std::to_string(n) + ")";
        const fs::path candidate =
            folder / fs::path(std::u8string(text.begin(), text.end()) + u8".tvl");
        // Looks at the link itself, so a link with no target also makes the name taken.
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
    throwUnableToWrite(folder);
}

fs::path SiteLibrary::create(const Configuration& config, const SiteInfo& info) {
    makeFolder(folder_);
    // createSiteFile() returns false only when the name was taken after freePath() looked; the
    // next round then finds another. Other failures throw straight through the loop.
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        const fs::path path = freePath(folder_, info.name);
        if (createSiteFile(path, config, info))
            return path;
    }
    throwUnableToWrite(folder_);
}

fs::path SiteLibrary::moveInto(const fs::path& from, const fs::path& folder,
                               const std::string& name) {
    makeFolder(folder);
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        // The empty file reserves the name; the rename then replaces only it.
        const fs::path to = freePath(folder, name);
        if (!createNewFile(to))
            continue;
        if (platform::renameOver(from, to))
            return to;
        // Takes the placeholder away, else an empty .tvl file would stay in the folder.
        platform::removeFile(to);
        throwUnableToWrite(to);
    }
    throwUnableToWrite(folder);
}

fs::path SiteLibrary::rename(const fs::path& site, const std::string& name) {
    // The save below does not ask to overwrite, so a change by another program after this open
    // throws SiteChanged before anything moves.
    SiteFile file = SiteFile::open(site);
    SiteInfo info = file.info();
    info.name = name;
    // The name inside first: a crash before the move leaves the site whole.
    file.save(file.configuration(), info);
    // Without this test freePath() would meet the site's own file and move it to a "(2)" name.
    // Renaming Mill.tvl to "Mill." changes only the name inside, as the stem is trimmed to "Mill".
    if (fileStemFor(name) == displayPath(site.stem()))
        return site;
    // The site stays in the folder it is in, which need not be the library's.
    return moveInto(site, site.parent_path(), name);
}

fs::path SiteLibrary::duplicate(const fs::path& site, const std::string& name) {
    // Opening it first rejects a file that is no configuration file before anything is created.
    const SiteFile file = SiteFile::open(site);
    const auto bytes = readFileBytes(site);
    if (!bytes)
        throw FileError(unableToOpen(site));
    // The copy keeps every byte of the original but its name.
    ProfileDocument document = ProfileDocument::parse(*bytes);
    // writeSiteInfo() writes all the entries, so the others must come from the original; a fresh
    // SiteInfo would blank them.
    SiteInfo info = file.info();
    info.name = name;
    writeSiteInfo(info, document);
    makeFolder(folder_);
    for (int attempt = 0; attempt < kMostCopies; ++attempt) {
        // The copy goes into the library's folder even when the original lies elsewhere.
        const fs::path path = freePath(folder_, name);
        if (!createNewFile(path))
            continue;
        if (!replaceFile(path, document.bytes(), std::nullopt)) {
            platform::removeFile(path);
            throwUnableToWrite(path);
        }
        return path;
    }
    throwUnableToWrite(folder_);
}

fs::path SiteLibrary::remove(const fs::path& site) {
    return moveInto(site, deletedFolder(), displayPath(site.stem()));
}

fs::path SiteLibrary::restore(const fs::path& deleted) {
    return moveInto(deleted, folder_, displayPath(deleted.stem()));
}

std::vector<TemplateEntry> SiteLibrary::templates(std::vector<Message>* warnings) const {
    std::vector<Message> ignored;
    // Without a list from the caller the warnings go into a local one and are dropped.
    std::vector<Message>& said = warnings ? *warnings : ignored;
    std::vector<TemplateEntry> found;
    for (const fs::path& file : tvlFiles(templatesFolder(), said)) {
        // Caught inside the loop, so one broken template costs a warning and the rest still load.
        try {
            const Template loaded = loadTemplate(file);
            found.push_back({file, loaded.name.empty() ? displayPath(file.stem()) : loaded.name,
                             loaded.digest()});
        } catch (const FileError& e) {
            said.push_back(e.message());
        }
    }
    std::ranges::sort(found, [](const TemplateEntry& a, const TemplateEntry& b) {
        return lowered(a.name) < lowered(b.name);
    });
    return found;
}

Template SiteLibrary::findTemplate(std::string_view nameOrPath) const {
    const std::string wanted = lowered(nameOrPath);
    // Name and stem are tested together, unlike in findSite(), so the first entry in name order
    // that matches either one wins.
    for (const TemplateEntry& entry : templates())
        if (lowered(entry.name) == wanted || lowered(displayPath(entry.file.stem())) == wanted)
            return loadTemplate(entry.file);
    const fs::path given(std::u8string(nameOrPath.begin(), nameOrPath.end()));
    std::error_code ec;
    // Names in the library come first; a path is tried only after them and needs no .tvl ending.
    if (fs::exists(given, ec))
        return loadTemplate(given);
    throw FileError(Message(TARVEL_MESSAGE("No template %1 in %2"),
                            {std::string(nameOrPath), displayPath(templatesFolder())}));
}

fs::path SiteLibrary::saveTemplate(const Template& made) {
    makeFolder(templatesFolder());
    const std::string wanted = lowered(made.name);
    // A template of this name keeps the file it is in, even if that file is called something else;
    // only a new name gets a path made from it.
    fs::path path;
    for (const TemplateEntry& entry : templates())
        if (lowered(entry.name) == wanted)
            path = entry.file;
    if (path.empty()) {
        const std::string stem = fileStemFor(made.name);
        path = templatesFolder() / fs::path(std::u8string(stem.begin(), stem.end()) + u8".tvl");
    }
    sites::saveTemplate(made, path);
    return path;
}

// Reads nothing from disk, so the answer is only as fresh as `known`. Names are compared without
// letter case, digests exactly.
std::optional<bool> SiteLibrary::templateCurrent(const SiteInfo& info,
                                                 const std::vector<TemplateEntry>& known) const {
    if (info.templateName.empty())
        return std::nullopt;
    const std::string wanted = lowered(info.templateName);
    for (const TemplateEntry& entry : known)
        if (lowered(entry.name) == wanted)
            return entry.digest == info.templateDigest;
    return false;
}

} // namespace tarvel::sites
