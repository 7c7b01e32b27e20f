// The machine-wide place first, the user's place where the machine-wide one
// refuses writes; a fake place stands in for each registry key.
#include "ports/port_memory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tarvel {
namespace {

// What a place holds and what it allows; shared with the test so that it
// outlives the store and shows what was written.
struct PlaceState {
    // The two flags act separately: readable without writable is a machine-wide key seen by an
    // ordinary user, and both false is a place that cannot be opened at all.
    bool readable = true;
    bool writable = true;
    std::map<std::string, std::string> strings;
    std::map<std::string, std::int32_t> numbers;
    bool open = false;
};

// Works directly on the caller's state, which must therefore outlive it. Closing keeps the values,
// so a second store built on the same state sees what the first one wrote, as the next run of the
// program would.
class FakePlace final : public PortPlace {
public:
    explicit FakePlace(PlaceState& state) : state_(state) {}

    // Opening asks for write access and so fails on a read-only place, which can then still be
    // opened for reading. The assignment records the result, so a failed attempt also marks the
    // place as closed.
    bool open() override { return state_.open = state_.writable; }
    bool openForReading() override { return state_.open = state_.readable; }
    // A closed place answers as if it were empty, so a store that reads without opening first gets
    // nothing and the test notices.
    bool has(const std::string& value) const override {
        return state_.open && (state_.strings.contains(value) || state_.numbers.contains(value));
    }
    std::string readString(const std::string& value) const override {
        const auto found = state_.strings.find(value);
        return state_.open && found != state_.strings.end() ? found->second : std::string();
    }
    // No value is distinct from a stored 0, which is a valid index.
    std::optional<std::int32_t> readInt(const std::string& value) const override {
        const auto found = state_.numbers.find(value);
        if (!state_.open || found == state_.numbers.end())
            return std::nullopt;
        return found->second;
    }
    bool writeString(const std::string& value, const std::string& text) override {
        // Being open is not enough: openForReading also sets that flag, and a read-only place must
        // go on refusing writes.
        if (!state_.open || !state_.writable)
            return false;
        state_.strings[value] = text;
        return true;
    }
    bool writeInt(const std::string& value, std::int32_t number) override {
        if (!state_.open || !state_.writable)
            return false;
        state_.numbers[value] = number;
        return true;
    }
    // Reports whether there was anything to close, so a second close in a row returns false.
    bool close() override {
        const bool was = state_.open;
        state_.open = false;
        return was;
    }

private:
    PlaceState& state_;
};

PlaceState holding(const std::string& name, std::int32_t index, bool readable, bool writable) {
    PlaceState state;
    state.readable = readable;
    state.writable = writable;
    state.strings[PortStore::kName] = name;
    state.numbers[PortStore::kIndex] = index;
    return state;
}

PlaceState empty(bool readable, bool writable) {
    PlaceState state;
    state.readable = readable;
    state.writable = writable;
    return state;
}

// The two states are what the places hold before the store opens. The expected reads are taken
// before anything is written.
struct FallbackCase {
    const char* name;
    PlaceState machine;
    PlaceState user;
    // Expected from both open and close: a store that opened neither place has nothing to close.
    bool opens;
    std::string readName; // what a start-up reads
    std::optional<std::int32_t> readIndex;
    const char* writtenTo; // where a port change goes: "machine", "user" or "nowhere"
};

void PrintTo(const FallbackCase& c, std::ostream* os) {
    *os << c.name;
}

class PortMemoryFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(PortMemoryFallback, ReadsAndWritesWhereTheRuleSays) {
    // A copy, because the fakes write into the states and the parameter is const. It is declared
    // before the store, so the states outlive the fakes that refer to them.
    FallbackCase c = GetParam();
    FallbackPortStore store(std::make_unique<FakePlace>(c.machine),
                            std::make_unique<FakePlace>(c.user));
    ASSERT_EQ(store.open(), c.opens);
    EXPECT_EQ(store.readString(PortStore::kName), c.readName);
    EXPECT_EQ(store.readInt(PortStore::kIndex), c.readIndex);
    EXPECT_EQ(store.has(PortStore::kName), !c.readName.empty());

    // The index is written only if the name was accepted, so a refused name already makes the
    // result false.
    const bool written =
        store.writeString(PortStore::kName, "COM7") && store.writeInt(PortStore::kIndex, 4);
    EXPECT_EQ(store.close(), c.opens);
    EXPECT_FALSE(c.machine.open || c.user.open) << "a place was left open";

    const std::string where = c.writtenTo;
    EXPECT_EQ(written, where != "nowhere");
    // COM7 occurs in none of the starting states, so finding it shows where the write went.
    // Looking up with [] adds an empty entry if the name is absent, which no longer matters after
    // the store is closed.
    const bool inMachine = c.machine.strings[PortStore::kName] == "COM7";
    const bool inUser = c.user.strings[PortStore::kName] == "COM7";
    EXPECT_EQ(inMachine, where == "machine");
    EXPECT_EQ(inUser, where == "user");
    // Name and index have to land in the same place, or a later start would pair the new name with
    // an old index.
    if (inMachine)
        EXPECT_EQ(c.machine.numbers[PortStore::kIndex], 4);
    if (inUser)
        EXPECT_EQ(c.user.numbers[PortStore::kIndex], 4);
}

// Writing and reading follow different rules. A writable machine-wide place receives the write
// even when the choice read came from the user's place: an empty machine place beside a user's
// COM5 reads COM5 and writes to the machine. If the machine place is read-only, the user's choice
// is read first, then the machine's: COM3 there with an empty user place reads COM3 but writes to
// the user.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortMemoryFallback,
    testing::Values(FallbackCase{"machine-wide-writable-is-used", empty(true, true),
                                 empty(true, true), true, "", std::nullopt, "machine"},
                    FallbackCase{"machine-wide-writable-but-empty-keeps-the-users-choice",
                                 empty(true, true), holding("COM5", 2, true, true), true, "COM5", 2,
                                 "machine"},
                    FallbackCase{"both-present-machine-wide-first", holding("COM3", 1, true, true),
                                 holding("COM5", 2, true, true), true, "COM3", 1, "machine"},
                    FallbackCase{"machine-wide-refused-user-place-used", empty(false, false),
                                 holding("COM5", 2, true, true), true, "COM5", 2, "user"},
                    FallbackCase{"machine-wide-refused-and-user-empty", empty(false, false),
                                 empty(true, true), true, "", std::nullopt, "user"},
                    FallbackCase{"read-only-machine-choice-kept-until-the-user-chooses",
                                 holding("COM3", 1, true, false), empty(true, true), true, "COM3",
                                 1, "user"},
                    FallbackCase{"user-choice-wins-over-a-read-only-machine-choice",
                                 holding("COM3", 1, true, false), holding("COM5", 2, true, true),
                                 true, "COM5", 2, "user"},
                    FallbackCase{"read-only-machine-and-no-user-place-reads-only",
                                 holding("COM3", 1, true, false), empty(false, false), true, "COM3",
                                 1, "nowhere"},
                    FallbackCase{"neither-place-opens", empty(false, false), empty(false, false),
                                 false, "", std::nullopt, "nowhere"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest allows no hyphens in test names, so neither-place-opens runs as
        // neither_place_opens.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// A choice made where the machine-wide place refused writes is the one the
// next start-up restores, although the machine-wide place still holds the old one.
TEST(PortMemory, AChoiceRememberedForTheUserIsRestoredNextTime) {
    PlaceState machine = holding("COM3", 0, true, false);
    PlaceState user = empty(true, true);
    {
        // The inner block destroys the first store before the second is built on the same two
        // states, as one run ends before the next begins.
        FallbackPortStore store(std::make_unique<FakePlace>(machine),
                                std::make_unique<FakePlace>(user));
        ASSERT_TRUE(store.open());
        ASSERT_TRUE(store.writeString(PortStore::kName, "COM12"));
        ASSERT_TRUE(store.writeInt(PortStore::kIndex, 3));
        store.close();
    }
    FallbackPortStore nextRun(std::make_unique<FakePlace>(machine),
                              std::make_unique<FakePlace>(user));
    ASSERT_TRUE(nextRun.open());
    EXPECT_EQ(nextRun.readString(PortStore::kName), "COM12");
    EXPECT_EQ(nextRun.readInt(PortStore::kIndex), 3);
    // The old machine-wide choice is untouched, so COM12 can only have come from the user's place.
    EXPECT_EQ(machine.strings[PortStore::kName], "COM3");
}

} // namespace
} // namespace tarvel
