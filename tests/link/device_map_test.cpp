/*
 * Holds the device map to two independent descriptions: routing rules written out by hand and the
 * address list. For each 16-bit address, readRoute must agree with reference, and a ReadDecoder
 * fed a frame for that address must change the configuration as the route says. The remaining
 * tests compare record positions with their addresses and check which fields a read can fill. A
 * change to the map that moves even one address fails here, with the address printed in hex.
 */
#include "link/address_list.h"
#include "link/device_map.h"
#include "link/read_decoder.h"

#include "model/configuration.h"
#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvel {
namespace {

using catalogue::fieldName;
using Kind = ReadRoute::Kind;

// The read's routes as the decoder had them written out, rule by rule, before
// they came from the device map: the reference every address is held to.
ReadRoute reference(int a) {
    // limit is the first address past the rule, and base is where its slots of 16 addresses start.
    // A list of 0 means the field name carries one number instead of two.
    struct Rule {
        int limit;
        Kind kind;
        const char* prefix;
        int list;
        int base;
    };
    // The first rule whose limit lies above the address wins, so the rows must stay in ascending
    // order.
    static constexpr Rule kRules[] = {
        {0x2080, Kind::Number, "editPZS", 1, 0x2000},
        {0x2100, Kind::Number, "editPZS", 2, 0x2080},
        {0x2180, Kind::Number, "editPZS", 3, 0x2100},
        {0x2200, Kind::Number, "editPZS", 4, 0x2180},
        {0x2280, Kind::Number, "editTCV", 1, 0x2200},
        {0x2300, Kind::Number, "editTCV", 2, 0x2280},
        {0x2380, Kind::Number, "editTCV", 3, 0x2300},
        {0x2400, Kind::Number, "editTCV", 4, 0x2380},
        {0x2480, Kind::Number, "editPOV", 1, 0x2400},
        {0x2500, Kind::Number, "editPOV", 2, 0x2480},
        {0x2680, Kind::Number, "editTCZSSMS_", 0, 0x2600},
        {0x2700, Kind::Number, "editTCPO_", 0, 0x2680},
        {0x6000, Kind::Ignored, "", 0, 0},
        {0x6100, Kind::Text, "memoSMSV1", 0, 0x6000},
        {0x6200, Kind::Text, "memoSMSV2", 0, 0x6100},
        {0x6300, Kind::Text, "memoSMSV3", 0, 0x6200},
        {0x6400, Kind::Text, "memoSMSV4", 0, 0x6300},
        {0x6500, Kind::Text, "memoSMSNV1", 0, 0x6400},
        {0x6600, Kind::Text, "memoSMSNV2", 0, 0x6500},
        {0x6700, Kind::Text, "memoSMSNV3", 0, 0x6600},
        {0x6800, Kind::Text, "memoSMSNV4", 0, 0x6700},
        {0x6900, Kind::Text, "memoSMSZAP1", 0, 0x6800},
        {0x6A00, Kind::Text, "memoSMSZAP2", 0, 0x6900},
        {0x6D00, Kind::Text, "memoSMSVYP1", 0, 0x6C00},
        {0x6E00, Kind::Text, "memoSMSVYP2", 0, 0x6D00},
    };
    if (a < 0x1000)
        return {};
    // These single addresses have to be tested before the table, whose first rule takes anything
    // below 0x2080.
    if (a == 0x1000)
        return {Kind::Number, "editPCO_1", 1};
    if (a == 0x1010)
        return {Kind::Number, "editPCO_2", 2};
    if (a == 0x1020)
        return {Kind::Codes, {}, 0};
    for (const Rule& rule : kRules) {
        if (a >= rule.limit)
            continue;
        // For 0x2095 under base 0x2080 this is 21 / 16 = 1, so n is 2. Addresses in a gap lie
        // below the base: 0x2500 gives slot -16 and n -15, which names no field. Division rounds
        // toward zero, so 0x25F8, 8 below its base, still gets slot 0.
        const int slot = (a - rule.base) / 16;
        if (rule.kind == Kind::Text)
            return {Kind::Text, rule.prefix, slot};
        if (rule.kind == Kind::Ignored)
            return {};
        const int n = slot + 1;
        std::string name;
        if (n >= 1)
            name = rule.list > 0 ? fieldName(rule.prefix, rule.list, n) : fieldName(rule.prefix, n);
        // A slot without a catalogue field stays a Number route and keeps its n, but with an empty
        // name.
        if (!catalogue::find(name))
            name.clear();
        return {Kind::Number, name, n};
    }
    if (a == 0x7300)
        return {Kind::Timing, {}, 0};
    return {};
}

using Frame = std::array<std::uint8_t, kFrameSize>;

// The address goes high byte first. The third byte is the length in a number or a first text
// chunk, and a character in later chunks. rest may hold at most kFrameSize - 3 bytes; what it
// leaves free stays zero.
Frame frameAt(int address, std::uint8_t third, const std::string& rest) {
    Frame f{};
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    f[2] = third;
    std::copy(rest.begin(), rest.end(), f.begin() + 3);
    return f;
}

TEST(DeviceMap, EveryAddressIsRoutedAsTheDecoderAlwaysRoutedIt) {
    // An int counter, because a 16-bit one would wrap at 0xFFFF and never end the loop.
    for (int a = 0; a <= 0xFFFF; ++a) {
        const ReadRoute route = readRoute(static_cast<std::uint16_t>(a));
        ASSERT_EQ(route, reference(a)) << std::hex << a;

        // What the decoder does with a short number, or the first chunk of a short text.
        Configuration config;
        // A new decoder for each address, so no text begun at an earlier one can affect the
        // result.
        ReadDecoder decoder;
        decoder.decode(frameAt(a, 3, "123"), config, {});
        Configuration expected;
        if (route.kind == Kind::Number && !route.field.empty())
            expected.setText(route.field, "123");
        if (route.kind == Kind::Text && route.index == 0)
            expected.setText(route.field, "123");
        // For these two kinds it is only checked that the frame changes something, not which
        // fields.
        if (route.kind == Kind::Codes || route.kind == Kind::Timing)
            ASSERT_NE(config, Configuration{}) << std::hex << a;
        else
            ASSERT_EQ(config, expected) << std::hex << a;

        // A later chunk, while a text of 160 characters is under assembly:
        // the chunks up to the last one (10) take part, later ones do not.
        if (route.kind == Kind::Text && route.index != 0) {
            ReadDecoder assembling;
            Configuration text;
            // Announces 160 characters and brings 15. Later chunks bring 16 each, so chunks 1 to 9
            // reach 159 and chunk 10 supplies the last character.
            assembling.decode(frameAt(0x6000, 160, std::string(15, 'x')), text, {});
            const std::size_t before = assembling.assembly().buffer.size();
            assembling.decode(frameAt(a, 'y', std::string(15, 'y')), text, {});
            // A chunk counts as used if the buffer changed size or the text reached the
            // configuration.
            const bool took =
                assembling.assembly().buffer.size() != before || text != Configuration{};
            ASSERT_EQ(took, route.index <= 10) << std::hex << a;
        }
    }
}

TEST(DeviceMap, RecordsStandAtTheAddressesOfTheAddressList) {
    for (std::size_t k = 1; k <= kMapRecords; ++k)
        EXPECT_EQ(mapRecord(k).address, uConst::addressOf(k)) << k;
    // The list as it always stood.
    EXPECT_EQ(mapRecord(1).address, 0x2000);
    // 111 steps of 16 after 0x2000. Texts take 11 records each, so the first one runs from 114 to
    // 124.
    EXPECT_EQ(mapRecord(112).address, 0x26F0);
    EXPECT_EQ(mapRecord(113).address, 0x3FC0);
    EXPECT_EQ(mapRecord(114).address, 0x6000);
    EXPECT_EQ(mapRecord(124).address, 0x60A0);
    EXPECT_EQ(mapRecord(289).address, 0x6FA0);
    EXPECT_EQ(mapRecord(290).address, 0x7300);
    EXPECT_EQ(mapRecord(294).address, 0x8000);
}

TEST(DeviceMap, TheReadCarriesEveryFieldButTheFourHiddenTexts) {
    const auto& carried = fieldsReadCarries();
    // The count and the four names together settle the set; either alone would let a wrong field
    // through. The binary search below needs the list sorted.
    EXPECT_EQ(carried.size(), catalogue::kFieldCount - 4);
    for (const char* hidden : {"memoSMSZAP3", "memoSMSZAP4", "memoSMSVYP3", "memoSMSVYP4"})
        EXPECT_FALSE(std::binary_search(carried.begin(), carried.end(), *catalogue::find(hidden)))
            << hidden;
}

} // namespace
} // namespace tarvel
