/*
 * Drives Configuration through writes by name, then reads back texts, radio states, enabled flags
 * and observer events. Much of it turns on one rule: in a number list an entry is open only when
 * the one before it holds text, so a single write can cascade down the list. Lists are compared as
 * short pictures, and counting observers show whether a write changed anything. The tests build
 * their own Configuration, but the handler for unknown names is shared by the whole process and
 * has to be put back after use.
 */
#include "model/configuration.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tarvel {
namespace {

FieldId id(std::string_view name) {
    return *catalogue::find(name);
}

std::string entryName(int n) {
    return catalogue::fieldName("editTCV", 2, n);
}

// One list as text, one character per entry: the first digit of its value or
// "." when empty, and "x" for a disabled entry, e.g. "12.xxxxx".
std::string listPicture(const Configuration& c, const NumberList& list) {
    std::string picture;
    for (FieldId entry : list.entries) {
        // "!" marks a locked entry that still holds text. No expected picture contains it, so a
        // broken rule shows up in the failure message.
        if (!c.isEnabled(entry))
            picture += c.text(entry).empty() ? 'x' : '!';
        else
            picture += c.text(entry).empty() ? '.' : c.text(entry)[0];
    }
    return picture;
}

const NumberList& tcv2() {
    return catalogue::numberLists()[1];
}

TEST(Configuration, StartsInTheStartUpState) {
    Configuration c;
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        const FieldSpec& s = catalogue::spec(f);
        switch (s.kind) {
        case FieldKind::Number:
            EXPECT_EQ(c.text(f), "0") << s.name;
            break;
        case FieldKind::RadioMember:
            EXPECT_EQ(c.isChecked(f), s.entry == 1) << s.name;
            break;
        default:
            EXPECT_EQ(c.text(f), "") << s.name;
        }
        EXPECT_EQ(c.isEnabled(f), !s.numberList || s.entry == 1) << s.name;
    }
    for (const NumberList& list : catalogue::numberLists())
        EXPECT_EQ(listPicture(c, list), ".xxxxxxx");
}

// At namespace scope because the handler given to reportUnknownNamesTo captures nothing and needs
// somewhere to put the names.
std::vector<std::string> refusedNames;

// Names outside the catalogue find nothing, and a write to one changes nothing
// and is refused loudly: a debug build stops, any build reports the name.
TEST(Configuration, NamesOutsideTheCatalogueFindAndChangeNothing) {
    Configuration c;
    const Configuration before = c;
    int changes = 0;
    c.addObserver([&](FieldId, Configuration::Change) { ++changes; });
    EXPECT_EQ(c.text("editPCO_4"), nullptr);
    refusedNames.clear();
    const auto previous =
        reportUnknownNamesTo([](std::string_view name) { refusedNames.emplace_back(name); });
    // A debug build runs these writes in a child process that dies, so nothing reaches
    // refusedNames here. With NDEBUG they run in this process, and the names can be compared
    // below.
    EXPECT_DEBUG_DEATH(c.setText("editPCO_4", "123"), "names no field");
    EXPECT_DEBUG_DEATH(c.setText("editPZS1_-3", "123"), "names no field");
    EXPECT_DEBUG_DEATH(c.setChecked("rbVST5_1", true), "names no field");
    // Later tests rely on the earlier handler, which turns a misspelled name into a test failure.
    reportUnknownNamesTo(previous);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(c, before);
    ASSERT_NE(c.text("editPCO_3"), nullptr);
#ifdef NDEBUG
    EXPECT_EQ(refusedNames, (std::vector<std::string>{"editPCO_4", "editPZS1_-3", "rbVST5_1"}));
#endif
}

void writeMisspelled() {
    Configuration c;
    // The entry is spelled editTCV1_1 in the catalogue; the extra zero must not be read as the
    // same number.
    c.setText("editTCV1_01", "0905123456");
}

// What every test runs with (tests/support/unknown_names.cpp).
TEST(Configuration, AWriteToANameOutsideTheCatalogueFailsTheTestThatMadeIt) {
#ifdef NDEBUG
    EXPECT_NONFATAL_FAILURE(writeMisspelled(), "names no field: \"editTCV1_01\"");
#else
    GTEST_SKIP() << "a debug build stops at the assert";
#endif
}

TEST(Configuration, StoresValuesWholeAndAsBytes) {
    Configuration c;
    // Twenty sevens exceed a 64-bit integer, so this passes only if the digits are kept as text.
    const std::string longNumber(20, '7');
    c.setText("editTCV1_1", longNumber);
    EXPECT_EQ(*c.text("editTCV1_1"), longNumber);
    // The length is given because the third byte is zero; built from the pointer alone, the string
    // would end after two bytes.
    const std::string bytes{"\xE9\x80\x00z", 4};
    c.setText("memoSMSV1", bytes);
    EXPECT_EQ(*c.text("memoSMSV1"), bytes);
    c.setText("spinCAS", "");
    EXPECT_EQ(*c.text("spinCAS"), "");
    c.setText("spinCAS", "300");
    EXPECT_EQ(*c.text("spinCAS"), "300");
}

TEST(Configuration, TypingTheFirstDigitOpensOnlyTheNextEntry) {
    Configuration c;
    // "0" opens entry 2: what counts is that the text is not empty, not its numeric value.
    c.setText(entryName(1), "0");
    EXPECT_EQ(listPicture(c, tcv2()), "0.xxxxxx");
    c.setText(entryName(2), "1");
    EXPECT_EQ(listPicture(c, tcv2()), "01.xxxxx");
    // Other lists are not touched.
    EXPECT_EQ(listPicture(c, catalogue::numberLists()[0]), ".xxxxxxx");
}

TEST(Configuration, EmptyingAnEntryEmptiesAndLocksTheEntriesAfterIt) {
    Configuration c;
    for (int n = 1; n <= 5; ++n)
        c.setText(entryName(n), std::to_string(n) + "00");
    EXPECT_EQ(listPicture(c, tcv2()), "12345.xx");

    c.setText(entryName(3), "");
    EXPECT_EQ(listPicture(c, tcv2()), "12.xxxxx");

    c.setText(entryName(1), "");
    EXPECT_EQ(listPicture(c, tcv2()), ".xxxxxxx");
}

TEST(Configuration, WritingTheSameValueRunsNothing) {
    Configuration c;
    // Written before the observer is added, so that only the repeated write could be counted.
    c.setText(entryName(1), "5");
    int changes = 0;
    c.addObserver([&](FieldId, Configuration::Change) { ++changes; });
    c.setText(entryName(1), "5");
    c.setChecked("rbVST1_1", true);
    EXPECT_EQ(changes, 0);
}

TEST(Configuration, ListWrittenInAscendingOrderKeepsEntriesUpToTheFirstGap) {
    Configuration c;
    c.setText(entryName(1), "111");
    c.setText(entryName(2), "222");
    // Entry 3 is open and already empty, so this changes nothing and entry 4 stays locked.
    c.setText(entryName(3), "");
    c.setText(entryName(4), "444"); // refused by the rule: entry 4 is locked again at once
    EXPECT_EQ(listPicture(c, tcv2()), "12.xxxxx");
    EXPECT_EQ(c.text(id(entryName(4))), "");
}

TEST(Configuration, AWriteToALockedEntryIsUndoneByTheRule) {
    // The model does not refuse the write itself; the rule empties what the
    // list cannot hold, so the invariant holds after every write.
    Configuration c;
    c.setText(entryName(5), "555");
    EXPECT_EQ(listPicture(c, tcv2()), ".xxxxxxx");
}

TEST(Configuration, ObserversHearEveryValueAndFlagChangeInOrder) {
    Configuration c;
    for (int n = 1; n <= 3; ++n)
        c.setText(entryName(n), "9");
    std::vector<std::pair<std::string, Configuration::Change>> heard;
    c.addObserver([&](FieldId f, Configuration::Change change) {
        heard.emplace_back(catalogue::spec(f).name, change);
    });
    c.setText(entryName(2), "");
    using C = Configuration::Change;
    // Entry 3 is locked before it is emptied. Entry 4 was open but empty, so it reports only its
    // flag; entries 5 to 8 were locked already and report nothing.
    const std::vector<std::pair<std::string, Configuration::Change>> expected{
        {entryName(2), C::Value},
        {entryName(3), C::Enabled},
        {entryName(3), C::Value},
        {entryName(4), C::Enabled}, // from the nested run set off by emptying entry 3
    };
    EXPECT_EQ(heard, expected);
}

TEST(Configuration, RemovedObserversHearNothing) {
    Configuration c;
    int heard = 0;
    const auto token = c.addObserver([&](FieldId, Configuration::Change) { ++heard; });
    c.setText("editPCO_1", "1");
    c.removeObserver(token);
    c.setText("editPCO_1", "2");
    EXPECT_EQ(heard, 1);
}

TEST(Configuration, RadioPairsKeepOneMemberTrueWhenOneIsChosen) {
    struct Case {
        const char* name;
        bool open, close; // written in this order: _1 then _2
        bool expectOpen, expectClose;
    };
    // Every case starts with _1 true. In close-only, writing _1 false leaves both false until _2
    // is set; in both-true, setting _2 clears _1. Writing false does not set the partner, so both
    // can end up false.
    const Case cases[] = {
        {"open-only", true, false, true, false},
        {"close-only", false, true, false, true},
        {"both-true-close-wins", true, true, false, true},
        {"both-false-stay-false", false, false, false, false},
    };
    for (const Case& k : cases) {
        Configuration c;
        c.setChecked("rbVST3_1", k.open);
        c.setChecked("rbVST3_2", k.close);
        EXPECT_EQ(c.isChecked(id("rbVST3_1")), k.expectOpen) << k.name;
        EXPECT_EQ(c.isChecked(id("rbVST3_2")), k.expectClose) << k.name;
        EXPECT_TRUE(c.isChecked(id("rbVST2_1"))) << k.name; // other inputs untouched
    }
    Configuration c;
    c.setChecked("rbVST1_2", true);
    c.setChecked("rbVST1_1", true);
    EXPECT_FALSE(c.isChecked(id("rbVST1_2")));
}

TEST(Configuration, TextWritesToRadioMembersAndCheckedWritesToTextsAreIgnored) {
    // Both names are in the catalogue, so the mismatch of kind is ignored quietly instead of being
    // reported as an unknown name.
    Configuration c;
    c.setText("rbVST1_1", "0");
    c.setChecked("editPCO_1", true);
    EXPECT_TRUE(c.isChecked(id("rbVST1_1")));
    EXPECT_EQ(*c.text("editPCO_1"), "");
}

TEST(Configuration, AssignmentNotifiesTheObserversOfTheTarget) {
    Configuration source;
    source.setText("editTCPO_1", "12");
    source.setText("memoSMSV3", "hello");
    Configuration target;
    int heard = 0;
    target.addObserver([&](FieldId, Configuration::Change) { ++heard; });
    // Assignment carries over values and flags, not observers: the target keeps its own, and the
    // two compare equal although source has none.
    target = source;
    EXPECT_EQ(target, source);
    EXPECT_TRUE(target.isEnabled(id("editTCPO_2")));
    EXPECT_EQ(heard, 3); // two values and the flag of editTCPO_2
}

} // namespace
} // namespace tarvel
