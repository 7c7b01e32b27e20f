/*
 * Checks saving and opening configuration files on real files in a folder made for each test.
 * Saving is compared byte for byte with golden files, then for what it leaves in the folder.
 * Opening is compared field by field, usually into a configuration that was filled beforehand, so
 * a value left over from before is noticed. Refusals must carry the exact message and leave both
 * the configuration and the disk as they were. The golden files and the configurations built here
 * belong together: a change to one needs the other changed too.
 */
#include "files/configuration_file.h"
#include "files/save_target.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#if __has_include(<sys/resource.h>)
#include <csignal>
#include <sys/resource.h>
// FileSizeLimit and the tests from there to the Open section are built only where this is defined.
#define TARVEL_HAVE_FILE_SIZE_LIMIT 1
#endif
#ifndef _WIN32
#include <sys/stat.h> // mkfifo
#endif

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The name must be one the catalogue knows, because the result of find() is dereferenced directly.
FieldId id(std::string_view name) {
    return *catalogue::find(name);
}

using testing::readBytes;
using testing::writeBytes;

// The check names a missing golden file by its path; otherwise a failure would show up only as
// differing bytes.
std::string golden(const std::string& name) {
    const fs::path path = fs::path(TARVEL_TEST_DATA) / "golden" / name;
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    return readBytes(path);
}

// Texts the reading rule would change, and some it would not: the golden file
// shows which go out in double quotes.
Configuration quotingConfiguration() {
    // Reading drops the blanks around a value and then one matching pair of quotes, as
    // OldFilesReadByTheSameRule shows. Texts with outer blanks or with the same quote at both ends
    // would therefore change, while inner quotes or two different ones do no harm.
    Configuration c;
    c.setText("memoSMSV1", "  Alarm zone 1  ");
    c.setText("memoSMSV2", "\"Fire\"");
    c.setText("memoSMSV3", "'x'");
    // Starts and ends with the same quote although the two don't belong together; unquoted, it
    // would read back as Fire" at "door.
    c.setText("memoSMSV4", "\"Fire\" at \"door\"");
    c.setText("memoSMSVYP1", "DISARM ");
    c.setText("memoSMSVYP2", "it's \"quoted'");
    c.setText("memoSMSVYP3", "a \"quote\" inside");
    c.setText("memoSMSVYP4", "\t");
    c.setText("editTCPO_1", " 0905");
    c.setText("editPCO_3", "\"");
    return c;
}

// Every text field "v<its position>"; pairs 1 and 3 "Normal Close", 2 and 4
// "Normal Open". The golden files spell out the same values.
Configuration filledConfiguration() {
    Configuration c;
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f)
        c.setText(f, "v" + std::to_string(f));
    // Has to follow the loop, which calls setText for the radio members as well.
    c.setChecked("rbVST1_2", true);
    c.setChecked("rbVST3_2", true);
    return c;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class FileStepTest : public ::testing::Test {
protected:
    FileStepTest() {
        std::random_device entropy;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("tarvel-files-" + std::to_string(entropy()));
        fs::create_directories(folder_);
    }
    ~FileStepTest() override {
        // The error-code forms matter: often there is no target.tvl, and an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        // A test may have made the target read-only, which would stop its removal on Windows.
        fs::permissions(folder_ / "target.tvl", fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }

    fs::path path(const std::string& name) const { return folder_ / name; }

    // Names directly in the folder, links included. Comparing the whole set catches a temporary
    // file whatever it is called.
    std::set<std::string> folderContent() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The message of the FileError that `step` throws, or "" when it throws none.
    template <typename Step> static std::string errorOf(Step step) {
        // Another type of exception isn't caught and fails the test, so the type is checked along
        // with the message.
        try {
            step();
        } catch (const FileError& e) {
            return e.what();
        }
        return "";
    }

    fs::path folder_;
};

// A function so that SaveCase can point to it like the other two configurations.
Configuration startUp() {
    return {};
}

// --- Save ---------------------------------------------------------------

struct SaveCase {
    const char* name;
    // A function pointer, so a configuration is built when its case runs and not when the cases
    // are listed.
    Configuration (*config)();
    const char* before; // golden file the target holds first, or nullptr for none
    const char* after;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveGolden : public FileStepTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveGolden, WritesExactlyTheGoldenBytes) {
    const SaveCase& c = GetParam();
    const fs::path target = path("target.tvl");
    if (c.before)
        writeBytes(target, golden(c.before));
    saveConfiguration(c.config(), target);
    EXPECT_EQ(readBytes(target), golden(c.after));
    // A single name in the folder means that saving left no temporary file behind.
    EXPECT_EQ(folderContent(), std::set<std::string>{"target.tvl"});
}

// The last case starts from a saved start-up file and must end in the same bytes as saving into an
// empty folder, so keys already there are replaced where they stand and not added again. The
// foreign and letter-case pairs fix what happens to content that saving didn't write itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveGolden,
    ::testing::Values(
        SaveCase{"from-scratch-start-up-state", startUp, nullptr, "scratch-startup.tvl"},
        SaveCase{"from-scratch-every-field", filledConfiguration, nullptr, "scratch-filled.tvl"},
        SaveCase{"from-scratch-quoting-what-reading-would-change", quotingConfiguration, nullptr,
                 "scratch-quoted.tvl"},
        SaveCase{"over-foreign-content", filledConfiguration, "foreign-before.tvl",
                 "foreign-after.tvl"},
        SaveCase{"over-other-letter-case", filledConfiguration, "lettercase-before.tvl",
                 "lettercase-after.tvl"},
        SaveCase{"over-own-file-updates-in-place", filledConfiguration, "scratch-startup.tvl",
                 "scratch-filled.tvl"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in the name of a case.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(FileStepTest, SavingKeepsPermissionBitsAndLinks) {
    const fs::path target = path("target.tvl");
    writeBytes(target, "");
    // Readable by the group but not by others, which differs from what a new file usually gets, so
    // bits that aren't carried over are noticed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::error_code noLinks;
    fs::create_symlink(target, path("link.tvl"), noLinks);
    // Creating links can be refused, on Windows for lack of a privilege, for example; that says
    // nothing about saving, so the test is skipped.
    if (noLinks)
        GTEST_SKIP() << "no symbolic links here: " << noLinks.message();

    // Saves through the link: the bytes must land in the file it points to, and the link must not
    // be replaced by a regular file.
    saveConfiguration(filledConfiguration(), path("link.tvl"));

    EXPECT_TRUE(fs::is_symlink(path("link.tvl")));
    EXPECT_EQ(readBytes(target), golden("scratch-filled.tvl"));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderContent(), (std::set<std::string>{"target.tvl", "link.tvl"}));
}

// A value holding a line break ends at it, so it cannot add sections or keys.
TEST_F(FileStepTest, LineBreakInAValueCannotInjectEntries) {
    // Tries the three kinds of line break, CR LF, LF alone and CR alone, each followed by text
    // that would be a valid entry on a line of its own.
    Configuration c;
    c.setText("editTCV1_1", "123");
    c.setText("memoSMSV1", "hi\r\n[TCV]\r\neditTCV1_1=666");
    c.setText("memoSMSV2", "a\n[AKT-DEAKT]\nrbVST1_2=1");
    c.setText("memoSMSV3", "b\rspinCAS=9");
    saveConfiguration(c, path("target.tvl"));

    const std::string bytes = readBytes(path("target.tvl"));
    EXPECT_NE(bytes.find("\r\nmemoSMSV1=hi\r\nmemoSMSV2=a\r\nmemoSMSV3=b\r\nmemoSMSV4=\r\n"),
              std::string::npos);
    // A break that got through would raise one of these counts. CR and LF are counted separately
    // because a lone one of either would count as well.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 158);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 158);

    Configuration reopened;
    openConfiguration(reopened, path("target.tvl"));
    EXPECT_EQ(reopened.text(id("editTCV1_1")), "123");
    EXPECT_EQ(reopened.text(id("memoSMSV1")), "hi");
    // The second text tried to check rbVST1_2, and the third to set spinCAS to 9; neither took
    // effect.
    EXPECT_TRUE(reopened.isChecked(id("rbVST1_1")));
    EXPECT_EQ(reopened.text(id("spinCAS")), "0");
}

struct UnwritableCase {
    const char* name;
    // Prepares the folder and gives the path to save to.
    fs::path (*prepare)(const fs::path& folder);
    const char* reason; // how the check before a read ends its message
};

void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveUnwritable : public FileStepTest, public ::testing::WithParamInterface<UnwritableCase> {};

// Works as root too: no write bit means read-only, and a regular file as the
// folder, a missing folder or a folder as the target refuse every user.
TEST_P(SaveUnwritable, FailsAndLeavesEverythingAsItWas) {
    const fs::path target = GetParam().prepare(folder_);
    const auto contentBefore = folderContent();
    const std::string bytesBefore = golden("foreign-before.tvl");

    // The check before a read foresees the failure, and leaves nothing behind.
    const std::string problem = saveTargetProblem(target).value_or("no problem found");
    EXPECT_TRUE(problem.starts_with("Unable to write to " + target.string() + ": ")) << problem;
    EXPECT_TRUE(problem.ends_with(GetParam().reason)) << problem;
    EXPECT_EQ(folderContent(), contentBefore);

    // The save reports the path without a reason; the reason comes from saveTargetProblem() alone.
    EXPECT_EQ(errorOf([&] { saveConfiguration(filledConfiguration(), target); }),
              "Unable to write to " + target.string());

    EXPECT_EQ(folderContent(), contentBefore) << "no new or temporary file";
    // Holds for the read-only file and for the file used as a folder; the other two cases have no
    // regular file of that name.
    if (fs::is_regular_file(path("target.tvl"))) {
        EXPECT_EQ(readBytes(path("target.tvl")), bytesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveUnwritable,
    ::testing::Values(
        UnwritableCase{"read-only-target",
                       [](const fs::path& folder) {
                           const fs::path target = folder / "target.tvl";
                           writeBytes(target, golden("foreign-before.tvl"));
                           fs::permissions(target, fs::perms::owner_read | fs::perms::group_read |
                                                       fs::perms::others_read);
                           return target;
                       },
                       "the file is read-only"},
        UnwritableCase{"folder-is-a-regular-file",
                       [](const fs::path& folder) {
                           // The path goes on below a regular file, so no folder could be created
                           // there either.
                           writeBytes(folder / "target.tvl", golden("foreign-before.tvl"));
                           return folder / "target.tvl" / "inside.tvl";
                       },
                       "target.tvl is not a folder"},
        UnwritableCase{"folder-missing",
                       [](const fs::path& folder) { return folder / "missing" / "target.tvl"; },
                       "missing does not exist"},
        UnwritableCase{"target-is-a-folder",
                       [](const fs::path& folder) {
                           fs::create_directory(folder / "target.tvl");
                           return folder / "target.tvl";
                       },
                       "it is a folder"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

#ifndef _WIN32
// A named pipe that nobody writes to: neither opening nor saving over it waits
// for a writer, and neither takes it for a file.
TEST_F(FileStepTest, ANamedPipeIsNeitherOpenedNorSavedOver) {
    const fs::path pipe = path("pipe.tvl");
    // Opening a pipe normally waits for the other end, so code that opens before looking at the
    // file type would hang here rather than fail.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Configuration config;
    EXPECT_EQ(errorOf([&] { openConfiguration(config, pipe); }), "Unable to open " + pipe.string());
    EXPECT_EQ(errorOf([&] { saveConfiguration(filledConfiguration(), pipe); }),
              "Unable to write to " + pipe.string());
    // A save that writes a new file and renames it over the target would have replaced the pipe.
    EXPECT_TRUE(fs::is_fifo(pipe));
}
#endif

#ifdef TARVEL_HAVE_FILE_SIZE_LIMIT
// Lowers the largest file this process may write, as a full disk would, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Has to come before the limit: the default action of SIGXFSZ ends the process, whereas
        // with the signal ignored the write fails with an error the code can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        // Only the soft limit goes down. The hard one stays, so the destructor can raise the limit
        // again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler, so at no time is the low limit in force with the
        // default action.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(FileStepTest, CheckBeforeAReadPassesNewAndOwnFilesAndLeavesNothing) {
    // The probe must not leave new.tvl behind, or a read that is cancelled later would leave an
    // empty file; the folder check below covers this.
    EXPECT_EQ(saveTargetProblem(path("new.tvl")), std::nullopt);
    writeBytes(path("own.tvl"), golden("foreign-before.tvl"));
    EXPECT_EQ(saveTargetProblem(path("own.tvl")), std::nullopt);
    EXPECT_EQ(folderContent(), std::set<std::string>{"own.tvl"});
    EXPECT_EQ(readBytes(path("own.tvl")), golden("foreign-before.tvl"));
}

TEST_F(FileStepTest, SaveBesideTakesTheFirstFreeNewName) {
    writeBytes(path("target.tvl"), "kept as it was");
    writeBytes(path("target-read-1.tvl"), "taken");
    const Configuration read = filledConfiguration();
    // The number goes before the extension and counts up from 1: target-read-1.tvl is taken, so 2
    // is used. Neither existing file may be overwritten.
    EXPECT_EQ(saveBeside(read, path("target.tvl")), path("target-read-2.tvl"));
    EXPECT_EQ(readBytes(path("target-read-2.tvl")), golden("scratch-filled.tvl"));
    EXPECT_EQ(readBytes(path("target.tvl")), "kept as it was");
    EXPECT_EQ(readBytes(path("target-read-1.tvl")), "taken");
}

TEST_F(FileStepTest, SaveThatCannotWriteItAllLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path target = path("target.tvl");
    const std::string before = golden("foreign-before.tvl");
    writeBytes(target, before);

    std::string error;
    {
        // The limit holds for the whole process, so the block ends before anything else is
        // checked. It is the old content's size plus 100 bytes, too little for that content with
        // all the fields added, so the failure comes from writing and not from opening.
        const FileSizeLimit limit(before.size() + 100);
        error = errorOf([&] { saveConfiguration(filledConfiguration(), target); });
    }

    EXPECT_EQ(error, "Unable to write to " + target.string());
    EXPECT_EQ(readBytes(target), before);
    EXPECT_EQ(folderContent(), std::set<std::string>{"target.tvl"});
}
#endif

// --- Open ---------------------------------------------------------------

TEST_F(FileStepTest, OpenReadsOtherLetterCaseAndForeignContentLikeTheTable) {
    // The three files differ in letter case and foreign content but hold the same values, so each
    // must open as the same configuration.
    for (const char* name : {"scratch-filled.tvl", "foreign-after.tvl", "lettercase-after.tvl"}) {
        writeBytes(path("target.tvl"), golden(name));
        Configuration c;
        openConfiguration(c, path("target.tvl"));
        EXPECT_EQ(c, filledConfiguration()) << name;
    }
}

// Every field, hidden ones and 8-bit bytes included, comes back as it was.
TEST_F(FileStepTest, SaveThenOpenRestoresEveryField) {
    Configuration original;
    // Each value has an equals sign, two 8-bit bytes and an inner blank, and grows by two
    // characters per field. The blank after \x80 also ends the escape, which would otherwise take
    // in a hex digit that followed.
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f)
        original.setText(f, catalogue::spec(f).name + "=\xE9\x80 x" + std::string(f * 2, '7'));
    original.setChecked("rbVST2_2", true);
    original.setChecked("rbVST4_2", true);
    // Makes sure that setText kept the hidden and the long values whole; if it had cut them, the
    // comparison below would prove less than it seems to.
    ASSERT_EQ(original.text(id("memoSMSZAP3")).substr(0, 11), "memoSMSZAP3");
    ASSERT_GT(original.text(id("editPZS4_8")).size(), 200u);

    saveConfiguration(original, path("target.tvl"));
    // Starts with other values, so a field that opening skips is seen.
    Configuration reopened = filledConfiguration();
    openConfiguration(reopened, path("target.tvl"));

    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        EXPECT_EQ(reopened.text(f), original.text(f)) << catalogue::spec(f).name;
        EXPECT_EQ(reopened.isEnabled(f), original.isEnabled(f)) << catalogue::spec(f).name;
    }
}

// Values the reading rule would change go out in double quotes; Open gives
// every text back as it was, but for what a line cannot hold.
TEST_F(FileStepTest, SaveThenOpenGivesTextsBackExactly) {
    struct Case {
        std::string saved;
        std::string opened;
    };
    // Two cases don't come back whole. The text with a break ends at it but keeps the blank before
    // it, so quoting is applied to what is left after the cut. Of 3000 characters, opening returns
    // the first 2047.
    const Case cases[] = {
        {"  Alarm zone 1  ", "  Alarm zone 1  "},
        {" \t text with blanks \t", " \t text with blanks \t"},
        {"\"Fire\"", "\"Fire\""},
        {"'x'", "'x'"},
        {"DISARM ", "DISARM "},
        {"\"", "\""},
        {"''", "''"},
        {"\" both \"", "\" both \""},
        {"\"mismatched'", "\"mismatched'"},
        {"a=b=c", "a=b=c"},
        {"first \r\nsecond", "first "},
        {std::string(3000, 'x'), std::string(2047, 'x')},
    };
    for (const Case& c : cases) {
        Configuration original;
        original.setText("memoSMSV1", c.saved);
        // A number field beside the text field shows that both kinds are quoted by the same rule.
        original.setText("editPCO_3", c.saved);
        saveConfiguration(original, path("target.tvl"));
        Configuration reopened;
        openConfiguration(reopened, path("target.tvl"));
        EXPECT_EQ(reopened.text(id("memoSMSV1")), c.opened) << c.saved;
        EXPECT_EQ(reopened.text(id("editPCO_3")), c.opened) << c.saved;
    }
}

// Files written before values were quoted read as they always did.
TEST_F(FileStepTest, OldFilesReadByTheSameRule) {
    // Blanks go first, then a single pair of quotes: the blanks inside ' single ' stay, and
    // ""inner"" keeps its second pair.
    writeBytes(path("target.tvl"), "[SMSV]\r\nmemoSMSV1=  spaced  \r\nmemoSMSV2=\"quoted\"\r\n"
                                   "memoSMSV3=' single '\r\nmemoSMSV4=\"\"inner\"\"\r\n");
    Configuration config;
    openConfiguration(config, path("target.tvl"));
    EXPECT_EQ(config.text(id("memoSMSV1")), "spaced");
    EXPECT_EQ(config.text(id("memoSMSV2")), "quoted");
    EXPECT_EQ(config.text(id("memoSMSV3")), " single ");
    EXPECT_EQ(config.text(id("memoSMSV4")), "\"inner\"");
}

// The TCV section of a file, then the start of every other section.
std::string fileWithTcv(const std::string& entries) {
    return "[TCV]\r\n" + entries + "[AKT-DEAKT]\r\n";
}

TEST_F(FileStepTest, OpenRunsTheListRuleEntryByEntry) {
    struct Case {
        std::string tcv;
        std::vector<std::string> list1; // values of editTCV1_1..8 after Open
        int enabledUpTo;                // entries 1..enabledUpTo enabled
    };
    // An entry counts only if the one before it has a value. In the first case entry 1 enables
    // entry 2, which is missing, so the 3 is dropped and two entries are enabled. In the second
    // the empty entry 3 stops the 4. The last case lists the keys backwards and still fills all
    // eight, so entries are taken by number and not by their place in the file.
    const Case cases[] = {
        {"editTCV1_1=1\r\neditTCV1_3=3\r\n", {"1", "", "", "", "", "", "", ""}, 2},
        {"editTCV1_1=1\r\neditTCV1_2=2\r\neditTCV1_3=\r\neditTCV1_4=4\r\n",
         {"1", "2", "", "", "", "", "", ""},
         3},
        {"editTCV1_2=2\r\n", {"", "", "", "", "", "", "", ""}, 1},
        {"editTCV1_8=8\r\neditTCV1_7=7\r\neditTCV1_6=6\r\neditTCV1_5=5\r\n"
         "editTCV1_4=4\r\neditTCV1_3=3\r\neditTCV1_2=2\r\neditTCV1_1=1\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         8},
    };
    for (const Case& c : cases) {
        writeBytes(path("target.tvl"), fileWithTcv(c.tcv));
        // Begins with a full list, so entries that opening should clear can't pass by having been
        // empty already.
        Configuration config = filledConfiguration();
        openConfiguration(config, path("target.tvl"));
        for (int n = 1; n <= 8; ++n) {
            const FieldId entry = id(catalogue::fieldName("editTCV", 1, n));
            EXPECT_EQ(config.text(entry), c.list1[n - 1]) << c.tcv << " entry " << n;
            EXPECT_EQ(config.isEnabled(entry), n <= c.enabledUpTo) << c.tcv << " entry " << n;
        }
    }
}

TEST_F(FileStepTest, OpenWritesRadioMembersInFileOrder) {
    struct Case {
        std::string entries; // of pair 2
        bool normalOpen;
        bool normalClose;
    };
    // Member 1 is handled before member 2, so when both are 1 the second wins, whichever comes
    // first in the file. A value of 0x1 counts as 1; 2 doesn't check the second member, and
    // without a member set the pair falls back to Normal Open.
    const Case cases[] = {
        {"rbVST2_1=1\r\nrbVST2_2=0\r\n", true, false},
        {"rbVST2_1=0\r\nrbVST2_2=1\r\n", false, true},
        {"rbVST2_1=1\r\nrbVST2_2=1\r\n", false, true},
        {"rbVST2_2=1\r\nrbVST2_1=1\r\n", false, true}, // the table's order, not the file's
        {"rbVST2_1=0\r\nrbVST2_2=0\r\n", true, false}, // neither: Normal Open, as sent
        {"", true, false},
        {"rbVST2_1=2\r\n", true, false},
        {"rbVST2_1=yes\r\nrbVST2_2=0x1\r\n", false, true},
    };
    for (const Case& c : cases) {
        writeBytes(path("target.tvl"), "[AKT-DEAKT]\r\n" + c.entries);
        Configuration config;
        openConfiguration(config, path("target.tvl"));
        EXPECT_EQ(config.isChecked(id("rbVST2_1")), c.normalOpen) << c.entries;
        EXPECT_EQ(config.isChecked(id("rbVST2_2")), c.normalClose) << c.entries;
        EXPECT_TRUE(config.isChecked(id("rbVST1_1"))) << "missing pair is Normal Open";
        EXPECT_FALSE(config.isChecked(id("rbVST1_2")));
    }
}

// Open replaces the whole configuration: every key the file lacks reads its default.
TEST_F(FileStepTest, OpenOfSomeSectionsGivesDefaultsForTheRest) {
    writeBytes(path("target.tvl"), "[servis]\r\neditServisObnova=1f\r\n"
                                   "[CAS]\r\nspinCAS=\r\n"
                                   "[INTERVAL]\r\nspinINTERVAL=999\r\n");
    // Filled first, so each default below must have been written by opening.
    Configuration config = filledConfiguration();
    openConfiguration(config, path("target.tvl"));

    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        const FieldSpec& s = catalogue::spec(f);
        // The three fields present in the file have to be tested before the kinds: further down, a
        // Number field is expected to read "0".
        if (s.name == "editServisObnova")
            EXPECT_EQ(config.text(f), "1f");
        else if (s.name == "spinCAS")
            EXPECT_EQ(config.text(f), "") << "present but empty is not the default";
        else if (s.name == "spinINTERVAL")
            EXPECT_EQ(config.text(f), "999") << "no range applied";
        else if (s.kind == FieldKind::Number)
            EXPECT_EQ(config.text(f), "0") << s.name;
        else if (s.kind == FieldKind::RadioMember)
            EXPECT_EQ(config.isChecked(f), s.name.ends_with("_1")) << s.name;
        else
            EXPECT_EQ(config.text(f), "") << s.name << (s.hidden ? " (hidden)" : "");
        // All lists are empty after this, so just their first entries are enabled; fields outside
        // a list are always enabled.
        EXPECT_EQ(config.isEnabled(f), !s.numberList || s.entry == 1) << s.name;
    }
}

struct UnopenableCase {
    const char* name;
    fs::path (*prepare)(const fs::path& folder);
    const char* message; // after the path, or before it when it ends in a blank
};

void PrintTo(const UnopenableCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenRefused : public FileStepTest, public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(OpenRefused, FailsAndLeavesEveryField) {
    const UnopenableCase& c = GetParam();
    const fs::path source = c.prepare(folder_);
    Configuration config = filledConfiguration();
    int changes = 0;
    // Counts every change reported, so opening has to refuse before it touches a field. Changing
    // fields and then restoring them would leave equal values but a count above zero.
    config.addObserver([&](FieldId, Configuration::Change) { ++changes; });

    const std::string message(c.message);
    // The trailing blank decides the side: "Unable to open " goes before the path, " is not a
    // configuration file" after it.
    const std::string expected =
        message.ends_with(' ') ? message + source.string() : source.string() + message;
    EXPECT_EQ(errorOf([&] { openConfiguration(config, source); }), expected);
    EXPECT_EQ(config, filledConfiguration());
    EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenRefused,
    ::testing::Values(
        UnopenableCase{"missing-file", [](const fs::path& folder) { return folder / "none.tvl"; },
                       "Unable to open "},
        UnopenableCase{"folder", [](const fs::path& folder) { return folder; }, "Unable to open "},
        UnopenableCase{"picture",
                       [](const fs::path& folder) {
                           // The s suffix makes a std::string of the full length; as a plain
                           // literal the content would end at its first zero byte.
                           writeBytes(folder / "picture.tvl",
                                      "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0=\xFF"s);
                           return folder / "picture.tvl";
                       },
                       " is not a configuration file"},
        UnopenableCase{"empty-file",
                       [](const fs::path& folder) {
                           writeBytes(folder / "empty.tvl", "");
                           return folder / "empty.tvl";
                       },
                       " is not a configuration file"},
        UnopenableCase{"only-foreign-sections",
                       [](const fs::path& folder) {
                           // Known keys don't make it a configuration file: one stands before any
                           // section, the other in a foreign section, and [TCVX] merely begins
                           // like a known name.
                           writeBytes(folder / "other.ini",
                                      "editTCV1_1=1\r\n[Settings]\r\nspinCAS=3\r\n[TCVX]\r\n");
                           return folder / "other.ini";
                       },
                       " is not a configuration file"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace tarvel
