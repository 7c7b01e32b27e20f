// Replacing a file that another program holds open. Windows lets a rename
// replace an open file only when every holder shares it for deletion, and then
// only with the rename that keeps the holders on the old file (Windows 10 1809
// and later, on NTFS); a holder that does not share it blocks the replace until
// it lets go.
#include "files/file_access.h"
#include "platform/file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>

namespace tarvel::platform {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kShareNotDeletion = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Wine (8.0) has no rename that replaces an open file and refuses the plain
// one while any handle is open, however it is shared.
bool underWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

// Another program's handle on a file.
class Holder {
public:
    Holder(const fs::path& path, DWORD share)
        : handle_(::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Holder() { letGo(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool holds() const { return handle_ != INVALID_HANDLE_VALUE; }
    void letGo() {
        if (holds())
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
    std::string read() const {
        ::SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
        char buffer[256];
        DWORD count = 0;
        if (!::ReadFile(handle_, buffer, sizeof buffer, &count, nullptr))
            return "<unreadable>";
        return {buffer, count};
    }

private:
    HANDLE handle_;
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ReplaceOpenFile : public testing::Test {
protected:
    ReplaceOpenFile() {
        std::random_device entropy;
        folder_ = fs::temp_directory_path() / ("tarvel-replace-" + std::to_string(entropy()));
        fs::create_directories(folder_);
        target_ = folder_ / L"ústredňa.tvl";
        source_ = folder_ / L"ústredňa.tvl.new";
        writeBytes(target_, "old bytes");
        writeBytes(source_, "new bytes");
    }
    ~ReplaceOpenFile() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
    }

    fs::path folder_;
    fs::path target_;
    fs::path source_;
};

TEST_F(ReplaceOpenFile, HoldersSharingDeletionKeepReadingTheOldBytes) {
    struct Case {
        const char* name;
        std::function<std::function<std::string()>(const fs::path&)> hold;
    };
    const Case cases[] = {
        {"another program's handle sharing everything",
         [](const fs::path& path) {
             auto holder = std::make_shared<Holder>(path, kShareAll);
             return std::function<std::string()>([holder] { return holder->read(); });
         }},
        {"this program's own reader",
         [](const fs::path& path) {
             std::shared_ptr<std::FILE> file(openForReading(path), std::fclose);
             return std::function<std::string()>([file] {
                 std::rewind(file.get());
                 char buffer[256];
                 return std::string(buffer, std::fread(buffer, 1, sizeof buffer, file.get()));
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(target_, "old bytes");
        writeBytes(source_, "new bytes");
        const auto read = c.hold(target_);
        ASSERT_EQ(read(), "old bytes");

        const bool replaced = renameOver(source_, target_);
        // Wine refuses here; Windows replaces (see underWine).
        if (!underWine()) {
            EXPECT_TRUE(replaced);
        }
        EXPECT_EQ(read(), "old bytes");
        // Whole or not at all.
        EXPECT_EQ(readBytes(target_), replaced ? "new bytes" : "old bytes");
        EXPECT_EQ(fs::exists(source_), !replaced);
    }
}

TEST_F(ReplaceOpenFile, AHolderNotSharingDeletionKeepsTheFileWholeAndTheSaveLeavesNothing) {
    Holder holder(target_, kShareNotDeletion);
    ASSERT_TRUE(holder.holds());

    EXPECT_FALSE(renameOver(source_, target_));
    EXPECT_EQ(readBytes(target_), "old bytes");
    EXPECT_EQ(readBytes(source_), "new bytes");
    ASSERT_TRUE(removeFile(source_));

    EXPECT_FALSE(replaceFile(target_, "saved bytes", std::nullopt));
    EXPECT_EQ(readBytes(target_), "old bytes");
    EXPECT_EQ(holder.read(), "old bytes");
    EXPECT_EQ(entries(), 1u); // the save's temporary file is gone
}

TEST_F(ReplaceOpenFile, AHolderThatLetsGoSoonIsWaitedFor) {
    ASSERT_TRUE(removeFile(source_));
    Holder holder(target_, kShareNotDeletion);
    ASSERT_TRUE(holder.holds());
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        holder.letGo();
    });

    const bool saved = replaceFile(target_, "saved bytes", std::nullopt);
    release.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(readBytes(target_), "saved bytes");
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace tarvel::platform
