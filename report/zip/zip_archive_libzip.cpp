// The zip through libzip: entries added from memory, the archive written by
// zip_close into a file of its own beside the target and renamed over it.
#include "report/zip_archive.h"

#include <zip.h>

#include <system_error>

namespace tarvel::report {
namespace {

// Why writing to `path` failed: a missing folder said plainly on every
// system (libzip's words for it differ, and on Windows say no more than
// "Read error: Unknown error"), else libzip's `text`.
std::string failure(const std::filesystem::path& path, std::string text) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path.parent_path(), ec))
        return "No such folder";
    return text;
}

} // namespace

std::string writeZip(const std::filesystem::path& path, const std::vector<ReportEntry>& entries) {
    int error = 0;
    const std::u8string name = path.u8string();
    zip_t* archive =
        zip_open(reinterpret_cast<const char*>(name.c_str()), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        std::string text = zip_error_strerror(&why);
        zip_error_fini(&why);
        return failure(path, std::move(text));
    }
    for (const ReportEntry& entry : entries) {
        // The source takes the bytes as they are; they live until zip_close.
        zip_source_t* source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source || zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            std::string text = zip_strerror(archive);
            zip_discard(archive);
            return failure(path, std::move(text));
        }
    }
    if (zip_close(archive) != 0) {
        std::string text = zip_strerror(archive);
        zip_discard(archive);
        return failure(path, std::move(text));
    }
    return {};
}

} // namespace tarvel::report
