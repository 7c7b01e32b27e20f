// The registry key as a place for the remembered port, on the real registry
// (Windows, or Wine in CI), under a key of the test's own.
#include "ports/registry_place.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <random>
#include <string>

namespace tarvel {
namespace {

using Root = RegistryPlace::Root;

// Runs each test once under the machine's root and once under the user's. The tests write through
// one RegistryPlace and read through another, so values pass between them only by way of the
// registry, and the destructor clears up.
class RegistryPlaceTest : public testing::TestWithParam<Root> {
protected:
    // A random number in the key keeps a run apart from leftovers of an earlier one; the first
    // test relies on its key not existing yet.
    RegistryPlaceTest()
        : key_("Software\\TarvelTests\\" + std::to_string(std::random_device{}())) {}
    ~RegistryPlaceTest() override {
        HKEY parent = nullptr;
        const HKEY root = GetParam() == Root::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        // The parent is opened in the 32-bit view, and the deletion is relative to that handle.
        // The whole TarvelTests tree goes, not just this test's key.
        if (::RegOpenKeyExW(root, L"Software", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &parent) ==
            ERROR_SUCCESS) {
            ::RegDeleteTreeW(parent, L"TarvelTests");
            ::RegCloseKey(parent);
        }
    }

    // Returns a new, unopened place on the same key with each call.
    RegistryPlace place() const { return RegistryPlace(GetParam(), key_); }

    std::string key_;
};

TEST_P(RegistryPlaceTest, ValuesWrittenAreReadInTheNextSession) {
    // Opening for reading must not create the key, whereas open in the block below does.
    RegistryPlace missing = place();
    EXPECT_FALSE(missing.openForReading()) << "the key is not there yet";

    {
        RegistryPlace writer = place();
        ASSERT_TRUE(writer.open()) << "open creates the key";
        EXPECT_FALSE(writer.has("COM"));
        EXPECT_TRUE(writer.writeString("COM", "COM12"));
        EXPECT_TRUE(writer.writeInt("COMI", 11));
        // Letters outside ASCII show that text survives the way into the registry and back
        // unchanged.
        EXPECT_TRUE(writer.writeString("Opis", "Prevodník č. 2"));
        EXPECT_TRUE(writer.close());
    }
    RegistryPlace reader = place();
    ASSERT_TRUE(reader.openForReading());
    EXPECT_TRUE(reader.has("COM"));
    EXPECT_EQ(reader.readString("COM"), "COM12");
    EXPECT_EQ(reader.readInt("COMI"), 11);
    EXPECT_EQ(reader.readString("Opis"), "Prevodník č. 2");
    EXPECT_FALSE(reader.writeString("COM", "COM1")) << "opened for reading only";
    // Confirms that the refused write left the old value in place.
    EXPECT_EQ(reader.readString("COM"), "COM12");
}

TEST_P(RegistryPlaceTest, MissingValuesAndValuesOfAnotherKindReadAsNothing) {
    RegistryPlace store = place();
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.writeString("COMI", "3")); // a number written as text
    ASSERT_TRUE(store.writeInt("COM", 3));       // a name written as a number
    // Kinds are not converted: the text "3" does not read as the number 3, nor the number as a
    // name.
    EXPECT_EQ(store.readInt("COMI"), std::nullopt);
    EXPECT_EQ(store.readString("COM"), "");
    EXPECT_EQ(store.readString("Missing"), "");
    EXPECT_EQ(store.readInt("Missing"), std::nullopt);
    EXPECT_FALSE(store.has("Missing"));
    // This replaces the number stored under COM, kind included. readString gives "" for a missing
    // value, one of another kind and an empty one, so has is needed to tell a missing value from
    // an empty one.
    ASSERT_TRUE(store.writeString("COM", "")); // an empty name is still a value
    EXPECT_TRUE(store.has("COM"));
    EXPECT_EQ(store.readString("COM"), "");
}

TEST_P(RegistryPlaceTest, AClosedPlaceNeitherReadsNorWrites) {
    RegistryPlace store = place();
    // The place was never opened, so each call, close included, reports failure by returning
    // false.
    EXPECT_FALSE(store.writeString("COM", "COM1"));
    EXPECT_FALSE(store.has("COM"));
    EXPECT_FALSE(store.close());
}

INSTANTIATE_TEST_SUITE_P(Roots, RegistryPlaceTest,
                         testing::Values(Root::LocalMachine, Root::CurrentUser),
                         [](const auto& info) {
                             return info.param == Root::LocalMachine ? "LocalMachine"
                                                                     : "CurrentUser";
                         });

} // namespace
} // namespace tarvel
