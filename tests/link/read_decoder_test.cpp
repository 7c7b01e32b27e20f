/*
 * Hand-built frames go through ReadDecoder::decode, and the tests look at three things: the fields
 * of the Configuration, the number of acknowledgements and their place among the writes. The
 * address picks the route: a phone number, a codes frame, a timing frame or a chunk of a text.
 * Texts span several frames, so the decoder keeps an assembly between calls and chunks must come
 * in order, chunk 0 first. It also gathers notes on values the form could not take exactly, and
 * reset clears both.
 */
#include "link/read_decoder.h"

#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarvel {
namespace {

using Frame = std::array<std::uint8_t, kFrameSize>;

// Address, byte 3, then `rest` from position 4 on (zeros after it).
Frame frameAt(std::uint16_t address, std::uint8_t third, const std::string& rest = {}) {
    Frame f{};
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    f[2] = third;
    // Comments count positions from 1 and the code counts from 0, so position 4 is f[3]. Fifteen
    // characters are what an 18-byte frame holds after address and byte 3; a longer rest is cut.
    std::copy_n(rest.begin(), std::min<std::size_t>(rest.size(), 15), f.begin() + 3);
    return f;
}

// A text chunk k >= 1: sixteen characters from position 3 on.
Frame chunkAt(std::uint16_t address, const std::string& characters) {
    Frame f{};
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    // Only chunk 0 has a length byte. Later chunks start their characters one byte earlier and so
    // hold sixteen; a longer string is cut, which lets callers pass the whole remainder.
    std::copy_n(characters.begin(), std::min<std::size_t>(characters.size(), 16), f.begin() + 2);
    return f;
}

std::string letters(std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < from + count; ++i)
        text.push_back(static_cast<char>('!' + i % 90));
    return text;
}

class Decoder : public ::testing::Test {
protected:
    // Returns how often the decoder acknowledged. The configuration and the assembly persist
    // between calls, so a test can feed a text frame by frame.
    int decode(const Frame& frame) {
        int acks = 0;
        decoder.decode(frame, config, [&] { ++acks; });
        return acks;
    }
    // Sends a whole text of `length` characters to the family at `base`, the way
    // the dialer does: chunk 0, then chunks 1 to length / 16.
    void sendText(std::uint16_t base, const std::string& text) {
        const auto length = static_cast<std::uint8_t>(text.size());
        EXPECT_EQ(decode(frameAt(base, length, text.substr(0, 15))), 1);
        // Chunk k starts at character 16k - 1, because chunk 0 took only 15. With 40 characters
        // the chunks carry 15, 16 and 9. With 16 characters chunk 1 carries a single one, and with
        // 15 there is no chunk 1.
        for (std::size_t k = 1; text.size() >= 16 && k <= text.size() / 16; ++k)
            EXPECT_EQ(decode(chunkAt(static_cast<std::uint16_t>(base + 16 * k),
                                     text.substr(std::min(text.size(), 16 * k - 1)))),
                      1);
    }
    std::string text(const char* name) const { return *config.text(name); }

    Configuration config;
    ReadDecoder decoder;
};

struct NumberRoute {
    const char* name;
    std::uint16_t address;
    const char* field; // nullptr: no field is written
};

class NumberRoutes : public Decoder, public ::testing::WithParamInterface<NumberRoute> {};

TEST_P(NumberRoutes, PhoneNumberLandsInTheFieldOfItsSlot) {
    // Full lists, so that the list rule keeps any entry that is written.
    for (const NumberList& list : catalogue::numberLists())
        for (FieldId entry : list.entries)
            config.setText(entry, "1");
    // Taken after the lists are filled, so an address that feeds no field is checked against every
    // field at once. The acknowledgement is still expected: the dialer gets one even for a frame
    // that is dropped.
    const Configuration before = config;
    EXPECT_EQ(decode(frameAt(GetParam().address, 10, "0905123456")), 1);
    if (GetParam().field) {
        EXPECT_EQ(text(GetParam().field), "0905123456");
    } else {
        EXPECT_EQ(config, before);
    }
}

// The slot is the distance from the base divided by 16, cut toward zero. So 0x207F is 127 past
// 0x2000 and gives 7, the eighth entry, and 0x1FF1, 15 below the base, still gives the first. At
// 0x25F0 the distance to 0x2600 is a full -16, slot -1, and nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Addresses, NumberRoutes,
    ::testing::Values(
        NumberRoute{"pzs1_1", 0x2000, "editPZS1_1"},
        NumberRoute{"inside_slot_200B", 0x200B, "editPZS1_1"},
        NumberRoute{"last_of_pzs1_207F", 0x207F, "editPZS1_8"},
        NumberRoute{"pzs2_1", 0x2080, "editPZS2_1"}, NumberRoute{"pzs4_8", 0x21F0, "editPZS4_8"},
        NumberRoute{"tcv1_1", 0x2200, "editTCV1_1"}, NumberRoute{"tcv4_1", 0x2380, "editTCV4_1"},
        NumberRoute{"pov1_1", 0x2400, "editPOV1_1"}, NumberRoute{"pov2_8", 0x24F0, "editPOV2_8"},
        NumberRoute{"unfed_2500", 0x2500, nullptr}, NumberRoute{"unfed_25F0", 0x25F0, nullptr},
        NumberRoute{"rounds_toward_zero_25F5", 0x25F5, "editTCZSSMS_1"},
        NumberRoute{"tczssms_1", 0x2600, "editTCZSSMS_1"},
        NumberRoute{"tczssms_8", 0x2670, "editTCZSSMS_8"},
        NumberRoute{"tcpo_1", 0x2680, "editTCPO_1"}, NumberRoute{"tcpo_8", 0x26FF, "editTCPO_8"},
        NumberRoute{"console_1", 0x1000, "editPCO_1"},
        NumberRoute{"console_2", 0x1010, "editPCO_2"},
        NumberRoute{"negative_slot_1001", 0x1001, nullptr},
        NumberRoute{"just_below_base_1FF1", 0x1FF1, "editPZS1_1"},
        NumberRoute{"below_1000", 0x0FFF, nullptr},
        NumberRoute{"above_numbers_2700", 0x2700, nullptr},
        NumberRoute{"counts_3FC0", 0x3FC0, nullptr}, NumberRoute{"clock_8000", 0x8000, nullptr},
        NumberRoute{"between_7300_and_texts", 0x7200, nullptr},
        NumberRoute{"past_timing_7301", 0x7301, nullptr}, NumberRoute{"vyp3_6E00", 0x6E00, nullptr},
        NumberRoute{"vyp4_6FA0", 0x6FA0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Decoder, PhoneNumberLengthByte) {
    const struct {
        std::uint8_t length;
        const char* value;
    } cases[] = {{14, "12345678901234"}, {1, "1"}, {15, ""}, {0, ""}, {255, ""}};
    for (const auto& c : cases) {
        // The old value shows that a length of 0 or of 15 and more writes an empty number, and
        // does not just leave the field alone. The longest number that is kept has 14 digits.
        config.setText("editPCO_2", "old");
        EXPECT_EQ(decode(frameAt(0x1010, c.length, "123456789012345")), 1);
        EXPECT_EQ(text("editPCO_2"), c.value) << int(c.length);
    }
}

TEST_F(Decoder, PhoneNumberGoesThroughTheListRule) {
    decode(frameAt(0x2200, 3, "112"));
    // Entry 2 becomes enabled because entry 1 was filled: a decoded number has the same effect on
    // its list as an entered one.
    EXPECT_TRUE(config.isEnabled(*catalogue::find("editTCV1_2")));
}

TEST_F(Decoder, AcknowledgesNumbersAndTextsBeforeAndCodesAfterWriting) {
    std::vector<std::string> events;
    // Writes and acknowledgements land in one list, which makes their order visible. Changes other
    // than of a value are dropped, since filling a number can also enable the next entry.
    config.addObserver([&](FieldId id, Configuration::Change change) {
        if (change == Configuration::Change::Value)
            events.push_back(catalogue::spec(id).name);
    });
    const auto run = [&](const Frame& frame) {
        events.clear();
        decoder.decode(frame, config, [&] { events.push_back("ACK"); });
        return events;
    };
    EXPECT_EQ(run(frameAt(0x1000, 2, "12")), (std::vector<std::string>{"ACK", "editPCO_1"}));
    EXPECT_EQ(run(frameAt(0x6000, 2, "Hi")), (std::vector<std::string>{"ACK", "memoSMSV1"}));
    const auto timing = run(frameAt(0x7300, 0, "\x03\x04"));
    // The order of the four numbers is left open; what counts is that the one acknowledgement
    // comes after them.
    EXPECT_EQ(timing.back(), "ACK");
    EXPECT_EQ(std::count(timing.begin(), timing.end(), "ACK"), 1);
    const auto codes = run(frameAt(0x1020, 0x01, "\x02"));
    EXPECT_EQ(codes.front(), "editPCO_3");
    EXPECT_EQ(codes.back(), "ACK");
}

TEST_F(Decoder, ObjectCodeHighByteFirst) {
    // The frame carries the low byte first and the text shows the high byte first: 34 12 becomes
    // 1234. Only when both bytes are zero is the field empty; 05 00 still gives 0005.
    const struct {
        std::uint8_t third, fourth;
        const char* value;
    } cases[] = {{0x34, 0x12, "1234"}, {0x05, 0x00, "0005"}, {0x00, 0xAB, "AB00"}, {0, 0, ""}};
    for (const auto& c : cases) {
        config.setText("editPCO_3", "FFFF");
        // The field holds FFFF beforehand, so an empty result must come from the frame.
        Frame f = frameAt(0x1020, c.third);
        f[3] = c.fourth;
        EXPECT_EQ(decode(f), 1);
        EXPECT_EQ(text("editPCO_3"), c.value);
    }
}

TEST_F(Decoder, CodesFrameFillsEveryCodeByPosition) {
    // Byte 3 is the low half of the object code and position 4 its high half, hence 1A2B. The 10
    // at position 16 is above 15, so the input types play no part in this test.
    Frame f = frameAt(0x1020, 0x2B);
    // Positions 4 to 18.
    const std::uint8_t rest[] = {0x1A, 0x0A, 0x00, 0x13, 0xFF, 0x21, 0x22, 0x23,
                                 0x24, 0xA1, 0xB2, 0xC3, 0x10, 0x44, 0x55};
    std::copy(std::begin(rest), std::end(rest), f.begin() + 3);
    // A code of 00 has to empty the field, which only a field filled beforehand can show.
    config.setText("editAKT_2", "99");
    decode(f);
    const struct {
        const char* field;
        const char* value;
    } expected[] = {
        {"editPCO_3", "1A2B"},        {"editAKT_1", "0A"},         {"editAKT_2", ""},
        {"editAKT_3", "13"},          {"editAKT_4", "FF"},         {"editDEAKT_1", "21"},
        {"editDEAKT_4", "24"},        {"editServisVypadok", "A1"}, {"editServisObnova", "B2"},
        {"editServisSamotest", "C3"}, {"editNastavene", "44"},     {"editOdstavene", "55"}};
    for (const auto& e : expected)
        EXPECT_EQ(text(e.field), e.value) << e.field;
}

TEST_F(Decoder, InputTypesFromByte16) {
    const struct {
        std::uint8_t types;
        std::array<bool, 4> normalClose;
    } cases[] = {{5, {true, false, true, false}},
                 {0, {false, false, false, false}},
                 {15, {true, true, true, true}},
                 {8, {false, false, false, true}}};
    for (const auto& c : cases) {
        Frame f = frameAt(0x1020, 0);
        f[15] = c.types;
        decode(f);
        for (int i = 1; i <= 4; ++i) {
            // Bit i - 1 belongs to input i: 5 is binary 0101 and sets inputs 1 and 3, 8 sets input
            // 4 alone. A set bit checks the second button of the pair, a clear one the first, so
            // every frame writes all four pairs and the cases need no reset.
            const bool nc = c.normalClose[i - 1];
            EXPECT_EQ(config.isChecked(*catalogue::find(catalogue::fieldName("rbVST", i, 2))), nc)
                << int(c.types) << " input " << i;
            EXPECT_EQ(config.isChecked(*catalogue::find(catalogue::fieldName("rbVST", i, 1))), !nc)
                << int(c.types) << " input " << i;
        }
    }
}

TEST_F(Decoder, InputTypesAbove15KeepTheRadioPairs) {
    config.setChecked("rbVST2_2", true);
    const Configuration before = config;
    Frame f = frameAt(0x1020, 0);
    // The low four bits of 0x10 are zero. Were they used alone, input 2 would go back to its first
    // button; the whole byte must be refused instead. The zero codes around it change nothing, as
    // those fields are empty already.
    f[15] = 0x10;
    decode(f);
    EXPECT_EQ(config, before);
}

TEST_F(Decoder, TimingFrameWritesFourNumbersAsTheyCome) {
    // Byte 3 is 0x99 and turns up in none of the four fields. The numbers come from positions 4
    // and 5, where C8 is 200, and from the last two bytes of the frame.
    Frame f = frameAt(0x7300, 0x99, "\x03\xC8");
    f[16] = 7;
    f[17] = 30;
    EXPECT_EQ(decode(f), 1);
    EXPECT_EQ(text("spinKREDIT"), "3");
    EXPECT_EQ(text("spinCASRELE1"), "200");
    EXPECT_EQ(text("spinCAS"), "7");
    EXPECT_EQ(text("spinINTERVAL"), "30");
    f[16] = 255; // above the field's maximum, written anyway
    decode(f);
    EXPECT_EQ(text("spinCAS"), "255");
}

TEST_F(Decoder, TextsOfEveryLengthAssembleWhole) {
    // The lengths sit on both sides of the chunk borders: 15 ends chunk 0 exactly and 16 needs one
    // more chunk for a single character, as do 32, 48 and 160. The same decoder takes them one
    // after another, so each text must leave it ready for the next.
    for (std::size_t length : {1u, 15u, 16u, 31u, 32u, 47u, 48u, 100u, 159u, 160u}) {
        const std::string whole = letters(0, length);
        sendText(0x6100, whole);
        EXPECT_EQ(text("memoSMSV2"), whole) << length;
        EXPECT_EQ(decoder.assembly(), TextAssembly{}) << length;
    }
}

TEST_F(Decoder, EmptyTextAtTheBaseEmptiesTheField) {
    config.setText("memoSMSNV4", "old");
    // A length of 0 completes the text with chunk 0 alone, so the field is emptied at once and no
    // further chunk is awaited.
    EXPECT_EQ(decode(frameAt(0x6700, 0)), 1);
    EXPECT_EQ(text("memoSMSNV4"), "");
}

TEST_F(Decoder, TextIsWrittenOnlyWhenItsLastChunkCame) {
    // 40 / 16 is 2, so chunk 2 is the last one and brings the final 9 characters; until then the
    // field keeps its old value.
    const std::string whole = letters(0, 40);
    decode(frameAt(0x6800, 40, whole.substr(0, 15)));
    decode(chunkAt(0x6810, whole.substr(15)));
    EXPECT_EQ(text("memoSMSZAP1"), "");
    decode(chunkAt(0x6820, whole.substr(31)));
    EXPECT_EQ(text("memoSMSZAP1"), whole);
    // Chunks after the last one find the state empty.
    for (std::uint16_t a = 0x6830; a <= 0x68A0; a += 0x10)
        EXPECT_EQ(decode(chunkAt(a, "XXXXXXXXXXXXXXXX")), 1);
    EXPECT_EQ(text("memoSMSZAP1"), whole);
}

TEST_F(Decoder, FirstChunkStartsAfreshAfterAnUnfinishedText) {
    // Fifteen of forty characters stay behind in the assembly. The next chunk 0 must throw them
    // away, or they would mix with the text of another field.
    decode(frameAt(0x6000, 40, letters(0, 15))); // chunks 1 and 2 never come
    decode(frameAt(0x6100, 5, "Hello"));
    EXPECT_EQ(text("memoSMSV2"), "Hello");
    EXPECT_EQ(text("memoSMSV1"), "");
}

TEST_F(Decoder, LongLengthByteIsCutTo160) {
    const std::string whole = letters(0, 255);
    // All chunks up to 15 are sent, as 255 / 16 is 15, and sendText expects an acknowledgement for
    // each, including those that come after the 160 kept characters are complete.
    sendText(0x6D00, whole);
    EXPECT_EQ(text("memoSMSVYP2"), whole.substr(0, 160));
}

TEST_F(Decoder, HiddenTextsAreNeverWritten) {
    config.setText("memoSMSZAP3", "keep3");
    config.setText("memoSMSZAP4", "keep4");
    config.setText("memoSMSVYP3", "keep5");
    config.setText("memoSMSVYP4", "keep6");
    // Each address gets a text of three chunks, complete by its own count, so a field that stays
    // as it was cannot be put down to an unfinished text.
    for (std::uint16_t base : {0x6A00, 0x6B00, 0x6E00, 0x6F00})
        sendText(base, letters(0, 40));
    EXPECT_EQ(text("memoSMSZAP3"), "keep3");
    EXPECT_EQ(text("memoSMSZAP4"), "keep4");
    EXPECT_EQ(text("memoSMSVYP3"), "keep5");
    EXPECT_EQ(text("memoSMSVYP4"), "keep6");
    EXPECT_EQ(text("memoSMSVYP1"), "") << "ZAP3/4 chunks counted from 0x6C00 start nothing";
}

TEST_F(Decoder, ResetEmptiesTheAssembly) {
    decode(frameAt(0x6000, 40, letters(0, 15)));
    // Shows that something was pending; without it the check after reset would pass on a decoder
    // that never kept anything.
    EXPECT_NE(decoder.assembly(), TextAssembly{});
    decoder.reset();
    EXPECT_EQ(decoder.assembly(), TextAssembly{});
}

std::string noteText(const ReadNote& note) {
    return catalogue::spec(note.field).name + ": " + note.what;
}

// Whatever the form cannot take exactly is named, field by field; the rest of
// the value is kept.
TEST_F(Decoder, NotesNameWhatTheFormCouldNotTakeExactly) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        const char* field;
        std::string value;
        std::vector<std::string> notes;
    };
    Frame timing = frameAt(0x7300, 0);
    timing[3] = 3;    // spinKREDIT
    timing[4] = 200;  // spinCASRELE1
    timing[16] = 200; // spinCAS, above 23
    timing[17] = 30;  // spinINTERVAL
    Frame codes = frameAt(0x1020, 0);
    codes[15] = 0x10;
    // 35 characters with the CR and LF, so chunks of 15, 16 and 4. The pair becomes one blank, and
    // the field ends up with 34.
    const std::string twoLines = "Line one\r\nLine two, and on: it goes";
    // The rules behind the values: CR LF gives one blank, a lone CR or LF gives one each, and a
    // text gets one note however many breaks it had. A spin value above its maximum is kept and
    // noted, while a number that is too long is dropped. Input types are noted in hex, so 0x10
    // reads as 10, and under the first radio button.
    const Case cases[] = {
        {"line-break-in-the-first-chunk",
         {frameAt(0x6000, 10, "Fire\r\nDoor")},
         "memoSMSV1",
         "Fire Door",
         {"memoSMSV1: a line break became a blank"}},
        {"line-breaks-across-chunks",
         {frameAt(0x6100, static_cast<std::uint8_t>(twoLines.size()), twoLines.substr(0, 15)),
          chunkAt(0x6110, twoLines.substr(15)), chunkAt(0x6120, twoLines.substr(31))},
         "memoSMSV2",
         "Line one Line two, and on: it goes",
         {"memoSMSV2: a line break became a blank"}},
        {"lone-cr-and-lf-each-a-blank",
         {frameAt(0x6400, 5, "a\rb\nc")},
         "memoSMSNV1",
         "a b c",
         {"memoSMSNV1: a line break became a blank"}},
        {"text-over-160",
         {},
         "memoSMSZAP1",
         letters(0, 160),
         {"memoSMSZAP1: the dialer holds 170 characters; the form keeps the first 160"}},
        {"number-length-over-15",
         {frameAt(0x2200, 20, "123456789012345")},
         "editTCV1_1",
         "",
         {"editTCV1_1: the dialer gave a number of 20 characters, more than it can hold; the "
          "field is left empty"}},
        {"number-length-15-is-the-empty-number",
         {frameAt(0x2200, 15, "123456789012345")},
         "editTCV1_1",
         "",
         {}},
        {"number-field-above-its-maximum",
         {timing},
         "spinCAS",
         "200",
         {"spinCAS: the dialer holds 200, above the field's maximum of 23"}},
        {"input-types-above-15",
         {codes},
         "rbVST1_1",
         "1",
         {"rbVST1_1: the dialer gave input types 10, which no input type means; the four "
          "inputs keep theirs"}},
        {"plain-values-give-no-note",
         {frameAt(0x2200, 10, "0905123456"), frameAt(0x6000, 4, "Fire")},
         "memoSMSV1",
         "Fire",
         {}},
    };
    for (const Case& c : cases) {
        // Both start afresh for each case, because notes pile up in the decoder over the frames of
        // a case and would otherwise run into the next.
        config = Configuration{};
        decoder.reset();
        // This case lists no frames of its own: 170 characters need chunks 0 to 10, which sendText
        // cuts and sends.
        if (std::string(c.name) == "text-over-160")
            sendText(0x6800, letters(0, 170));
        for (const Frame& frame : c.frames)
            EXPECT_EQ(decode(frame), 1) << c.name;
        EXPECT_EQ(text(c.field), c.value) << c.name;
        std::vector<std::string> notes;
        for (const ReadNote& note : decoder.notes())
            notes.push_back(noteText(note));
        EXPECT_EQ(notes, c.notes) << c.name;
    }
    // Reset must drop the notes as well as the assembly, or a new read would report those of the
    // one before.
    decoder.reset();
    EXPECT_TRUE(decoder.notes().empty());
}

TEST(HEX, TwoCapitalDigitsHighFirst) {
    EXPECT_EQ(HEX(0x00), "00");
    // 0A and A0 together catch both a lost leading zero and swapped digits.
    EXPECT_EQ(HEX(0x0A), "0A");
    EXPECT_EQ(HEX(0xA0), "A0");
    EXPECT_EQ(HEX(0xFF), "FF");
}

} // namespace
} // namespace tarvel
