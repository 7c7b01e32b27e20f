/*
 * Checks a store of 16-byte records keyed by 16-bit address, and its text form of one "address
 * data" line per record. Images built with store() or read from a string or file are compared
 * through at(), size() and equality. Bad text must end in a MemoryImageError whose whole message
 * is compared, so rewording a message breaks tests here.
 */
#include "emulator/memory_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvel {
namespace {

const std::filesystem::path kSample =
    std::filesystem::path(TARVEL_TEST_DATA) / "data/sample_image.txt";

// Must be called from inside a running test, since current_test_info() is null otherwise. The
// test's name in the file name keeps tests from sharing a file.
std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (std::string("tarvel-emulator-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name);
}

// Zeros from at() don't tell a missing record from a stored record of zeros; holds() does.
TEST(MemoryImage, AnAddressNeverStoredReadsAsZeros) {
    MemoryImage image;
    EXPECT_EQ(image.at(0x2000), RecordData{});
    EXPECT_FALSE(image.holds(0x2000));
}

TEST(MemoryImage, LoadsAHandWrittenFile) {
    const MemoryImage image = MemoryImage::load(kSample);
    EXPECT_EQ(image.size(), 3u);
    // The first byte, 0x0A, is the count of the ten digits after it; the bytes not listed are
    // zero.
    const RecordData number{0x0A, '0', '9', '0', '1', '2', '3', '4', '5', '6', '7'};
    EXPECT_EQ(image.at(0x2000), number);
    EXPECT_EQ(image.at(0x2010), RecordData{0x0F}); // lower-case digits are read too
    RecordData timing{0x00, 0x03, 0x1E};
    timing[14] = 0x07;
    timing[15] = 0x1E;
    EXPECT_EQ(image.at(0x7300), timing);
}

TEST(MemoryImage, SavedFileLoadsBackTheSameImage) {
    MemoryImage image;
    RecordData bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(0xF0 + i);
    // Stored out of address order on purpose: 0x0000 goes in second, yet its line must come first
    // after the header.
    image.store(0x8000, bytes);
    image.store(0x0000, RecordData{0x0F});
    image.store(0xFFFF, RecordData{});

    const auto path = scratchFile("image.txt");
    image.save(path);
    EXPECT_EQ(MemoryImage::load(path), image);

    std::string header, first;
    {
        std::ifstream in(path);
        std::getline(in, header);
        std::getline(in, first);
    } // closed: Windows removes no file that is open
    EXPECT_EQ(header.front(), '#');
    EXPECT_EQ(first, "0000 0F000000000000000000000000000000");
    std::filesystem::remove(path);
}

TEST(MemoryImage, TextWithWindowsLineEndsReadsTheSame) {
    const MemoryImage image =
        MemoryImage::fromText("# x\r\n\r\n2000 0A303930313233343536370000000000\r\n");
    EXPECT_EQ(image.at(0x2000)[0], 0x0A);
    EXPECT_EQ(image.size(), 1u);
}

TEST(MemoryImage, MalformedLinesAreRefusedWithTheirLineNumber) {
    const std::string good = "2000 0A303930313233343536370000000000\n";
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"data-too-short", "2000 0A30393031323334353637000000000\n",
         "line 1: expected 4 hex digits, a blank and 32 hex digits"},
        {"data-too-long", "# c\n2000 0A30393031323334353637000000000000\n",
         "line 2: expected 4 hex digits, a blank and 32 hex digits"},
        {"tab-instead-of-blank", "2000\t0A303930313233343536370000000000\n",
         "line 1: expected 4 hex digits, a blank and 32 hex digits"},
        {"address-not-hex", "20G0 0A303930313233343536370000000000\n",
         "line 1: the address is not 4 hex digits"},
        {"data-not-hex", "2000 0A30393031323334353637000000000Z\n",
         "line 1: the data is not 32 hex digits"},
        {"address-given-twice", good + "\n" + good, "line 3: address 2000 is given a second time"},
        {"leading-blank", " " + good, "line 1: expected 4 hex digits, a blank and 32 hex digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            MemoryImage::fromText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const MemoryImageError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

TEST(MemoryImage, FileErrorsNameTheFile) {
    // Named in UTF-8 whatever the system's own encoding of names.
    auto missing = scratchFile("missing-");
    // A char8_t string is taken as UTF-8 on every platform, while a plain one would go through the
    // system's narrow encoding on Windows.
    missing += std::u8string(u8"pamäť.txt");
    try {
        MemoryImage::load(missing);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const MemoryImageError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot read the memory image " + utf8(missing) + ": No such file or directory");
        EXPECT_NE(std::string(e.what()).find("missing-pamäť.txt"), std::string::npos);
    }

    const auto bad = scratchFile("bad.txt");
    // The temporary stream closes at the end of this statement, so load() finds the whole text on
    // disk.
    std::ofstream(bad) << "# fine\nnonsense\n";
    try {
        MemoryImage::load(bad);
        ADD_FAILURE() << "loaded a bad file";
    } catch (const MemoryImageError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Memory image " + utf8(bad) +
                      ", line 2: expected 4 hex digits, a blank and 32 hex digits");
    }
    std::filesystem::remove(bad);

    // Saving doesn't create a missing folder; it throws.
    EXPECT_THROW(
        MemoryImage().save(std::filesystem::temp_directory_path() / "no-such-dir" / "x.txt"),
        MemoryImageError);
}

} // namespace
} // namespace tarvel
