#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace tarvel::platform {
namespace {

// The system's lookups of a large folder are most of a listing's time, and
// run side by side on several cores while the names are still being read.
constexpr std::size_t kMostHelpers = 3;
constexpr std::size_t kNamesPerBatch = 2048;

// Names read one after the other, in place among the folder's entries
// (which the reader adds to meanwhile without moving any).
struct Batch {
    std::vector<FolderEntry*> entries;
    std::vector<char> gone; // a byte each: helpers never share one
};

void lookUp(int folder, Batch& batch) {
    batch.gone.assign(batch.entries.size(), 0);
    for (std::size_t i = 0; i < batch.entries.size(); ++i) {
        struct stat status {};
        FolderEntry& entry = *batch.entries[i];
        if (::fstatat(folder, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            batch.gone[i] = 1;
            continue;
        }
        entry.kind = S_ISREG(status.st_mode)   ? FolderEntry::Kind::Regular
                     : S_ISLNK(status.st_mode) ? FolderEntry::Kind::Link
                                               : FolderEntry::Kind::Other;
        entry.size = static_cast<std::uintmax_t>(status.st_size);
        entry.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                         status.st_mtim.tv_nsec;
    }
}

// The batches of names read so far, each looked up by whoever takes it first.
class Lookups {
public:
    explicit Lookups(int folder) : folder_(folder) {}

    // `more`: names follow; a folder of more than one batch is worth helpers.
    void add(Batch batch, bool more) {
        {
            const std::lock_guard lock(mutex_);
            batches_.push_back(std::make_unique<Batch>(std::move(batch)));
        }
        ready_.notify_one();
        if (more && helpers_.empty())
            startHelpers();
    }

    // Every name is read: looks up what is left with the helpers, and waits for them.
    std::vector<std::unique_ptr<Batch>> finish() {
        {
            const std::lock_guard lock(mutex_);
            allRead_ = true;
        }
        ready_.notify_all();
        work();
        for (std::thread& helper : helpers_)
            helper.join();
        return std::move(batches_);
    }

    ~Lookups() {
        if (!helpers_.empty() && !allRead_)
            finish();
    }

private:
    void startHelpers() {
        const std::size_t count =
            std::min<std::size_t>(kMostHelpers, std::max(1u, std::thread::hardware_concurrency()));
        for (std::size_t i = 0; i < count; ++i)
            helpers_.emplace_back([this] { work(); });
    }

    void work() {
        for (;;) {
            Batch* batch = nullptr;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return next_ < batches_.size() || allRead_; });
                if (next_ == batches_.size())
                    return;
                batch = batches_[next_++].get();
            }
            lookUp(folder_, *batch);
        }
    }

    const int folder_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::unique_ptr<Batch>> batches_; // each kept in place once added
    std::size_t next_ = 0;
    bool allRead_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace

std::optional<std::deque<FolderEntry>> listFolder(const std::filesystem::path& folder,
                                                  const std::function<void()>& meanwhile) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::deque<FolderEntry> entries;
    std::vector<std::unique_ptr<Batch>> batches;
    {
        Lookups lookups(::dirfd(dir));
        Batch batch;
        batch.entries.reserve(kNamesPerBatch);
        while (const dirent* found = ::readdir(dir)) {
            const char* name = found->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            entries.push_back({name});
            batch.entries.push_back(&entries.back());
            if (batch.entries.size() == kNamesPerBatch) {
                lookups.add(std::move(batch), true);
                batch = Batch();
                batch.entries.reserve(kNamesPerBatch);
            }
        }
        lookups.add(std::move(batch), false);
        if (meanwhile)
            meanwhile();
        batches = lookups.finish();
    }
    ::closedir(dir);
    // The names that vanished while the folder was read are left out.
    std::size_t kept = 0;
    std::size_t at = 0;
    for (const auto& batch : batches)
        for (std::size_t i = 0; i < batch->entries.size(); ++i, ++at)
            if (!batch->gone[i] && kept++ != at) // a move onto itself would empty it
                entries[kept - 1] = std::move(entries[at]);
    entries.resize(kept);
    return entries;
}

} // namespace tarvel::platform
