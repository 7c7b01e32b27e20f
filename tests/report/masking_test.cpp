// What a support report hides: the digits and letters of phone numbers and
// SMS texts, in the report's text and in the traces' frames, their echoes and
// the answers of a read, while addresses, lengths and every other frame stay.
#include "report/masking.h"

#include "link/device_map.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tarvel::report {
namespace {

struct TextCase {
    const char* name;
    const char* text;
    const char* masked;
};

// GoogleTest finds this through the type's namespace and prints the case's name where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class MaskedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MaskedTextTest, DigitsAndLettersGoTheShapeStays) {
    EXPECT_EQ(maskedText(GetParam().text), GetParam().masked);
}

// Letters become x and digits #, one mark for each character rather than each byte: "Požiar" takes
// seven bytes in UTF-8 but gives six marks.
const TextCase kTexts[] = {
    {"PhoneNumberKeepsItsPlus", "+421905123456", "+############"},
    {"SmsTextKeepsSpacesAndPunctuation", "Alarm: door 2 opened!", "xxxxx: xxxx # xxxxxx!"},
    {"LetterOfTwoBytesIsOneMark", "Požiar v kuchyni", "xxxxxx x xxxxxxx"},
    {"EmptyStaysEmpty", "", ""},
};

// These names go to GoogleTest unchanged, so a row's name must be unique and free of spaces and
// hyphens.
INSTANTIATE_TEST_SUITE_P(Texts, MaskedTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The address of the first record of `kind` (and chunk `entry` for texts).
std::string addressOf(RecordKind kind, int entry = 0) {
    // The first match in map order wins, and entry 0 accepts whichever record of the kind comes
    // first.
    for (const MapRecord& r : kDeviceMap)
        if (r.kind == kind && (entry == 0 || r.entry == entry)) {
            char text[8];
            // High byte first, as the frames below spell it: 0x0120 would give "01 20". That is
            // five characters and the closing zero, within the eight of the buffer.
            std::snprintf(text, sizeof text, "%02X %02X", r.address >> 8, r.address & 0xFF);
            return text;
        }
    // No record matched. The mark would then stand in the trace where the address belongs.
    return "?";
}

// Holds std::string where TextCase holds plain pointers, because the traces are joined at start-up
// from addresses looked up in the device map.
struct TraceCase {
    const char* name;
    std::string trace;
    std::string masked;
};

void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.name;
}

class MaskedTraceTest : public ::testing::TestWithParam<TraceCase> {};

// The whole trace is compared, so times, line breaks and notes must come through unchanged too.
TEST_P(MaskedTraceTest, FramesOfNumbersAndTextsAreMaskedAndNothingElse) {
    EXPECT_EQ(maskedTrace(GetParam().trace), GetParam().masked);
}

// These four must stay above kTraces: globals of one source file are initialized in order of
// definition, and the table joins their values into its strings.
const std::string kNumber = addressOf(RecordKind::Number);
const std::string kFirstChunk = addressOf(RecordKind::TextChunk, 1);
const std::string kLaterChunk = addressOf(RecordKind::TextChunk, 2);
const std::string kCodes = addressOf(RecordKind::Codes);

// In the first row 0A is the length, ten, and stays; the ten digits after it become 23 (#) and the
// zero filling stays. In a first text chunk the leading 31 stays although it is also the code of a
// digit, while a later chunk is masked from its first byte, where 9E becomes 78 (x). The read
// answer arrives in two pieces, and the note naming its frame follows both. The codes row holds
// digits and letters too, but under an address that is not masked.
const TraceCase kTraces[] = {
    {"NumberFrameAndItsEchoKeepAddressAndLength",
     "[   0.512] > " + kNumber +
         " 0A 30 39 30 35 31 32 33 34 35 36 00 00 00 00 00\n"
         "[   0.512] = record frame " +
         kNumber +
         "\n"
         "[   0.530] < 0A 30 39 30 35 31 32 33 34 35 36 00 00 00 00 00\n",
     "[   0.512] > " + kNumber +
         " 0A 23 23 23 23 23 23 23 23 23 23 00 00 00 00 00\n"
         "[   0.512] = record frame " +
         kNumber +
         "\n"
         "[   0.530] < 0A 23 23 23 23 23 23 23 23 23 23 00 00 00 00 00\n"},
    {"TextChunksMaskLettersDigitsAndCodePageLetters",
     "[   1.000] > " + kFirstChunk +
         " 31 41 6C 61 72 6D 20 32 00 00 00 00 00 00 00 00\n"
         "[   1.100] > " +
         kLaterChunk + " 9E 61 72 21 20 20 20 20 20 20 20 20 20 20 20 20\n",
     "[   1.000] > " + kFirstChunk +
         " 31 78 78 78 78 78 20 23 00 00 00 00 00 00 00 00\n"
         "[   1.100] > " +
         kLaterChunk + " 78 78 78 21 20 20 20 20 20 20 20 20 20 20 20 20\n"},
    {"ReadAnswerOverTwoLinesIsMaskedWhole",
     "[   2.000] < " + kNumber +
         " 03 34 32 31\n"
         "[   2.001] < 00 00 00 00 00 00 00 00 00 00 00 00\n"
         "[   2.002] = answer frame " +
         kNumber +
         "\n"
         "[   2.002] > 1F\n",
     "[   2.000] < " + kNumber +
         " 03 23 23 23\n"
         "[   2.001] < 00 00 00 00 00 00 00 00 00 00 00 00\n"
         "[   2.002] = answer frame " +
         kNumber +
         "\n"
         "[   2.002] > 1F\n"},
    {"CodesHandshakeAndEventsStayAsTheyAre",
     "[   0.000] open ttyUSB0\n"
     "[   0.512] > AA\n"
     "[   0.512] < 54 41 52 56 45 4C 2D 47 53 4D 20 31 2E 30 06 06\n"
     "[   0.600] > " +
         kCodes +
         " 31 32 41 42 33 34 00 00 00 00 00 00 00 00 00 00\n"
         "[   0.700] < 31 32 41 42 33 34 00 00 00 00 00 00 00 00 00 00\n"
         "[   0.800] = failed: The dialer did not answer.\n",
     "[   0.000] open ttyUSB0\n"
     "[   0.512] > AA\n"
     "[   0.512] < 54 41 52 56 45 4C 2D 47 53 4D 20 31 2E 30 06 06\n"
     "[   0.600] > " +
         kCodes +
         " 31 32 41 42 33 34 00 00 00 00 00 00 00 00 00 00\n"
         "[   0.700] < 31 32 41 42 33 34 00 00 00 00 00 00 00 00 00 00\n"
         "[   0.800] = failed: The dialer did not answer.\n"},
    {"ShortWriteKeepsItsNote",
     "[   0.512] > " + kNumber + " 02 31 32 00 00 00 00 00 00 00 00 00 00 00 00 00 (0 written)\n",
     "[   0.512] > " + kNumber + " 02 23 23 00 00 00 00 00 00 00 00 00 00 00 00 00 (0 written)\n"},
};

// Needs no replacing of characters as the names in the table are already plain letters.
INSTANTIATE_TEST_SUITE_P(Traces, MaskedTraceTest, ::testing::ValuesIn(kTraces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel::report
