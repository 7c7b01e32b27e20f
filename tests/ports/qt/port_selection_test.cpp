// Restoring and remembering the chosen port, with injected port lists and the
// real settings store on a temporary file.
#include "ports/port_selection.h"
#include "ports/qt/settings_store.h"
#include "tests/support/fake_line.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace tarvel::testing {
namespace {

// Checks how a remembered port is picked again from a list and what a port change leaves in the
// settings. The fixture gives each test its own folder; values are planted and read back with
// plain QSettings, while SettingsPortStore works on the same file in between. restorePortChoice
// turns list and store into an index, and changePort opens a FakeLine and then remembers name and
// index. The store therefore has to be built on the same path that the helpers use.
std::vector<PortEntry> portsNamed(std::initializer_list<const char*> names) {
    std::vector<PortEntry> ports;
    for (const char* n : names)
        ports.push_back({n, {}, {}});
    return ports;
}

class PortSelectionTest : public ::testing::Test {
protected:
    QString iniPath() const { return dir.filePath("Kelvara.conf"); }
    // What another program (or an earlier run) left in the store.
    void remember(std::optional<QVariant> name, std::optional<QVariant> index) {
        // The destructor of this local object writes pending changes out, so the values are in the
        // file before a test builds its store.
        QSettings raw(iniPath(), QSettings::IniFormat);
        // An absent value leaves its key out altogether, which is a different case from storing an
        // empty name.
        if (name)
            raw.setValue("COM", *name);
        if (index)
            raw.setValue("COMI", *index);
    }
    QVariant stored(const char* value) const {
        // Reads through a fresh QSettings rather than the store under test, so a mistake in the
        // store's own reading cannot hide one in its writing.
        return QSettings(iniPath(), QSettings::IniFormat).value(value);
    }

    QTemporaryDir dir;
};

struct RestoreCase {
    const char* name;
    // QVariant lets a row plant a value of the wrong kind, such as the text "one" where an index
    // belongs.
    std::optional<QVariant> com;
    std::optional<QVariant> comi;
    std::vector<PortEntry> ports;
    int chosen;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class RestoreTest : public PortSelectionTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, ChoosesTheRememberedItemOnlyWhereItStillIs) {
    const RestoreCase& c = GetParam();
    remember(c.com, c.comi);
    SettingsPortStore store(iniPath());
    EXPECT_EQ(restorePortChoice(c.ports, store).index, c.chosen);
}

// The index is used only if the entry there has exactly the remembered name. COM3 with index 1 in
// {COM1, COM3} gives 1, but com3 with index 1 gives 0. COM3 without an index gives 0 as well,
// although it stands at 1, so the list is not searched by name. An empty list has no first entry
// to fall back on and gives -1.
const RestoreCase kRestoreCases[] = {
    {"RememberedPortAtItsIndexIsChosen", "COM3", 1, portsNamed({"COM1", "COM3"}), 1},
    {"LastOfThreeIsChosen", "ttyUSB1", 2, portsNamed({"ttyS0", "ttyUSB0", "ttyUSB1"}), 2},
    {"PortThatMovedFallsBackToTheFirst", "COM3", 1, portsNamed({"COM3", "COM1"}), 0},
    {"IndexWithoutNameChoosesTheFirst", std::nullopt, 1, portsNamed({"COM1", "COM3"}), 0},
    {"IndexWithEmptyNameChoosesTheFirst", "", 1, portsNamed({"COM1", "COM3"}), 0},
    {"NameWithoutIndexChoosesTheFirst", "COM3", std::nullopt, portsNamed({"COM1", "COM3"}), 0},
    {"IndexPastTheListChoosesTheFirst", "COM3", 5, portsNamed({"COM1", "COM2", "COM3"}), 0},
    {"NegativeIndexChoosesTheFirst", "COM3", -1, portsNamed({"COM1", "COM3"}), 0},
    {"NameDifferingInCaseChoosesTheFirst", "com3", 1, portsNamed({"COM1", "COM3"}), 0},
    {"IndexThatIsNoNumberChoosesTheFirst", "COM3", "one", portsNamed({"COM1", "COM3"}), 0},
    {"NothingRememberedChoosesTheFirst", std::nullopt, std::nullopt, portsNamed({"COM1"}), 0},
    {"EmptyListChoosesNothing", "COM3", 0, {}, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, RestoreTest, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortSelectionTest, PortChangeRemembersNameAndIndexForTheNextStart) {
    FakeLine line;
    SettingsPortStore store(iniPath());
    EXPECT_TRUE(changePort(line, "COM3", 1, store));
    EXPECT_TRUE(line.isOpen());
    EXPECT_EQ(line.deviceName(), "COM3");
    EXPECT_EQ(stored("COM").toString(), "COM3");
    EXPECT_EQ(stored("COMI").toInt(), 1);

    // A second store on the same file plays the next start. The expected 1 differs from the
    // fallback 0, so it can only come from the remembered values.
    SettingsPortStore nextRun(iniPath());
    EXPECT_EQ(restorePortChoice(portsNamed({"COM1", "COM3"}), nextRun).index, 1);
}

TEST_F(PortSelectionTest, PortThatDoesNotOpenChangesNothingRemembered) {
    remember("COM1", 0);
    FakeLine line;
    line.openError = "Can't open specified device COM3 (Error 16, busy)";
    SettingsPortStore store(iniPath());
    // The error must leave changePort before anything is saved: the checks below still find COM1
    // and 0, so a failed attempt does not replace the last port that worked.
    EXPECT_THROW(changePort(line, "COM3", 1, store), LinkError);
    EXPECT_EQ(stored("COM").toString(), "COM1");
    EXPECT_EQ(stored("COMI").toInt(), 0);
}

TEST_F(PortSelectionTest, InitializeClosesAnOpenPortBeforeOpeningTheNewName) {
    FakeLine line;
    initializePort(line, "COM1");
    initializePort(line, "COM4");
    // Only the second call finds an open port, so one close is counted, not two.
    EXPECT_EQ(line.closes, 1);
    EXPECT_TRUE(line.isOpen());
    EXPECT_EQ(line.deviceName(), "COM4");
}

TEST_F(PortSelectionTest, StoreThatCannotBeMadeRemembersNothingSilently) {
    // A settings folder below a plain file can never be created, not even by root.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath("blocker/Kelvara.conf");

    SettingsPortStore store(path);
    EXPECT_EQ(restorePortChoice(portsNamed({"COM1", "COM3"}), store).index, 0);

    FakeLine line;
    // The result tells whether the choice was remembered, not whether the port opened: it is false
    // here while the line is open. A caller learns of a failed open through LinkError instead.
    EXPECT_FALSE(changePort(line, "COM3", 1, store));
    EXPECT_TRUE(line.isOpen()) << "the port opens all the same";
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PortSelectionTest, SystemStoreIsTheUsersKelvaraSettings) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the registry under HKEY_LOCAL_MACHINE";
#else
    // Set before the store is built, so that the user's settings folder resolves to this test's
    // folder and not to the real one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    SettingsPortStore store;
    FakeLine line;
    ASSERT_TRUE(changePort(line, "ttyUSB0", 2, store));
    QSettings written(dir.filePath("Kelvara.conf"), QSettings::IniFormat);
    EXPECT_EQ(written.value("COM").toString(), "ttyUSB0");
    EXPECT_EQ(written.value("COMI").toInt(), 2);
#endif
}

} // namespace
} // namespace tarvel::testing
