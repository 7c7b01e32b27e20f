// The form in which paths reach the wide-character calls: near and past the old
// 260-character limit absolute, normalised and prefixed, shorter ones as given.
#include "platform/system_path_windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvel::platform {
namespace {

namespace fs = std::filesystem;

// Folder names, backslash-separated and without a leading one, `length` long.
std::wstring foldersOf(std::size_t length) {
    std::wstring tail = L"Zákazníci Žilina";
    while (tail.size() < length)
        tail += L"\\a-folder-name-of-some-length";
    // The cut gives exactly the requested length but falls on whatever character is there. The
    // lengths used here (300, 244, 245) end inside a name; 17 would end on a backslash, which
    // normalising could treat differently.
    tail.resize(length);
    return tail;
}

std::wstring withForwardSlashes(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'\\')
            c = L'/';
    return path;
}

TEST(SystemPath, LongPathsTakeTheFormWithoutTheLengthLimit) {
    const std::wstring tail = foldersOf(300) + L"\\ústredňa.tvl";
    const std::wstring here = fs::current_path().native();
    // The relative case puts the current folder and a backslash (the 1) in front of the tail.
    // Prefixed paths may have about 32,767 characters, so a test run from an extremely deep folder
    // stops here.
    ASSERT_LT(here.size() + 1 + tail.size(), 32000u);
    // CreateDirectoryW takes 248 characters at most (room for an 8.3 name).
    const std::wstring justBelow = L"C:\\" + foldersOf(247 - 3);
    // The drive part takes 3 characters, so 245 more make 248, the first length that must get the
    // prefix.
    const std::wstring atLimit = L"C:\\" + foldersOf(248 - 3);
    ASSERT_EQ(justBelow.size(), 247u);

    struct Case {
        const char* name;
        std::wstring path;
        std::wstring expected;
    };
    // Windows takes a prefixed path literally, so slashes and dots have to be resolved before the
    // prefix goes on. For the same reason a path that already has it must come back untouched,
    // even with ".." inside. In a long share the prefix with UNC replaces the two leading
    // backslashes.
    const Case cases[] = {
        {"short absolute", L"C:\\Users\\Jana\\a.tvl", L"C:\\Users\\Jana\\a.tvl"},
        {"short with forward slashes", L"C:/Users/Jana/a.tvl", L"C:/Users/Jana/a.tvl"},
        {"short relative", L"zákazník.tvl", L"zákazník.tvl"},
        {"short share", L"\\\\server\\share\\a.tvl", L"\\\\server\\share\\a.tvl"},
        {"just below the folder limit", justBelow, justBelow},
        {"at the folder limit", atLimit, L"\\\\?\\" + atLimit},
        {"long absolute", L"C:\\" + tail, L"\\\\?\\C:\\" + tail},
        {"long with forward slashes", withForwardSlashes(L"C:\\" + tail), L"\\\\?\\C:\\" + tail},
        {"long with . and ..", L"C:\\old\\..\\" + foldersOf(300) + L"\\.\\ústredňa.tvl",
         L"\\\\?\\C:\\" + tail},
        {"long share", L"\\\\server\\share\\" + tail, L"\\\\?\\UNC\\server\\share\\" + tail},
        {"already prefixed", L"\\\\?\\C:\\old\\..\\" + tail, L"\\\\?\\C:\\old\\..\\" + tail},
        {"already prefixed share", L"\\\\?\\UNC\\server\\share\\a.tvl",
         L"\\\\?\\UNC\\server\\share\\a.tvl"},
        {"device", L"\\\\.\\COM10", L"\\\\.\\COM10"},
        {"long relative", tail, L"\\\\?\\" + here + L"\\" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as strings, because comparing fs::path objects goes element by element and
        // would not notice a changed separator.
        EXPECT_EQ(systemPath(fs::path(c.path)).native(), c.expected);
    }
}

} // namespace
} // namespace tarvel::platform
