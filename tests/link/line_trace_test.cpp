// A transfer's trace: each byte written and read with its time stamp, what
// the line can tell of it (record frames, their retries, the answers a read
// acknowledges) and the line's own events, in the order they happened.
#include "link/line_trace.h"

#include "tests/support/fake_line.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using testing::Bytes;
using testing::FakeLine;
using namespace std::chrono_literals;

// An 18-byte record frame: the address with its high byte first, then 16 equal bytes. The trace
// tells a record frame by this shape and names it by the first two bytes.
Bytes frame(std::uint8_t hi, std::uint8_t lo, std::uint8_t fill) {
    Bytes f(18, fill);
    f[0] = hi;
    f[1] = lo;
    return f;
}

// One thing that happens on the line. The bytes matter for Write and Arrive; the other kinds leave
// them empty.
struct Step {
    enum Kind { Write, Arrive, Open, Close, Lose } kind;
    Bytes bytes;
};

struct TraceCase {
    const char* name;
    std::vector<Step> steps;
    const char* trace;
    std::size_t written = ~std::size_t{0}; // the line takes this many per write; all when ~0
};

// GoogleTest finds this by argument type and prints the case's name instead of a dump of the
// object.
void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.name;
}

class LineTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(LineTraceTest, RecordsWhatWentOverTheLineWithWhatItMeans) {
    FakeLine inner;
    inner.setDeviceName("ttyUSB0");
    inner.open(); // before the trace: only its steps are recorded
    if (GetParam().written != ~std::size_t{0})
        inner.writeCount = [n = GetParam().written](std::span<const std::uint8_t>) { return n; };
    std::chrono::milliseconds now{0};
    // The trace asks this function for the time of each entry, so the stamps follow the test's own
    // counter and come out the same on every run.
    LineTrace trace([&now] { return now; });
    std::string echoed;
    // Collects each line as it is announced. Since the pieces are joined without a separator and
    // must equal text(), the line passed here carries its own newline.
    trace.onLine = [&echoed](const std::string& line) { echoed += line; };
    TracedLine line(inner);
    line.recordInto(&trace);
    bool lost = false;
    line.onLineLost = [&lost] { lost = true; };
    for (const Step& step : GetParam().steps) {
        // Advances before the step runs, so the first step is stamped 0.125, the second 0.250 and
        // so on.
        now += 125ms;
        switch (step.kind) {
        case Step::Write:
            line.write(step.bytes);
            break;
        case Step::Arrive: {
            // Delivering alone puts the bytes on the inner line; the read through the traced line
            // is what takes them out. The 64-byte buffer holds the longest arrival of the cases,
            // 17 bytes, in one read.
            inner.deliver(step.bytes);
            std::uint8_t buffer[64];
            line.read(buffer);
            break;
        }
        case Step::Open:
            line.open();
            break;
        case Step::Close:
            line.close();
            break;
        case Step::Lose:
            // The loss is raised on the inner line, so the flag is set only if the traced line
            // hands the event on to its own onLineLost.
            inner.loseLine();
            EXPECT_TRUE(lost);
            break;
        }
    }
    EXPECT_EQ(trace.text(), GetParam().trace);
    EXPECT_EQ(echoed, trace.text());
}

// In the answers case two arrivals of 9 bytes add up to the 18 of a whole frame, so the 0x1F that
// follows names answer 02 02 after its first two bytes. The 17 bytes after it fall one short and
// are reported as such. The last 0x1F has no bytes before it and gets no remark. The remark stands
// before the write it belongs to, with the same stamp.
const TraceCase kCases[] = {
    {"WakeUpAndHandshake",
     {{Step::Open, {}}, {Step::Write, {0xAA}}, {Step::Arrive, {0x54, 0x06}}, {Step::Close, {}}},
     "[   0.125] open ttyUSB0\n"
     "[   0.250] > AA\n"
     "[   0.375] < 54 06\n"
     "[   0.500] close ttyUSB0\n"},
    {"RecordFrameIsNamedByItsAddressAndItsResendsCounted",
     {{Step::Write, frame(0x20, 0x10, 0x31)},
      {Step::Write, frame(0x20, 0x10, 0x31)},
      {Step::Write, frame(0x20, 0x10, 0x31)},
      {Step::Write, frame(0x20, 0x20, 0x31)}},
     "[   0.125] > 20 10 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31\n"
     "[   0.125] = record frame 20 10\n"
     "[   0.250] > 20 10 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31\n"
     "[   0.250] = record frame 20 10 again (1 retry)\n"
     "[   0.375] > 20 10 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31\n"
     "[   0.375] = record frame 20 10 again (2 retries)\n"
     "[   0.500] > 20 20 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31 31\n"
     "[   0.500] = record frame 20 20\n"},
    {"AcknowledgedAnswersAreNamedWholeOrNot",
     {{Step::Arrive, Bytes(9, 0x02)},
      {Step::Arrive, Bytes(9, 0x00)},
      {Step::Write, {0x1F}},
      {Step::Arrive, Bytes(17, 0x05)},
      {Step::Write, {0x1F}},
      {Step::Write, {0x1F}}},
     "[   0.125] < 02 02 02 02 02 02 02 02 02\n"
     "[   0.250] < 00 00 00 00 00 00 00 00 00\n"
     "[   0.375] = answer frame 02 02\n"
     "[   0.375] > 1F\n"
     "[   0.500] < 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05\n"
     "[   0.625] = answer of 17 bytes, not a whole frame\n"
     "[   0.625] > 1F\n"
     "[   0.750] > 1F\n"},
    {"ShortWriteSaysHowMuchWent",
     {{Step::Write, {0xAA, 0xAA}}},
     "[   0.125] > AA AA (1 written)\n",
     1},
    {"LineLostIsAnEventOfItsOwn",
     {{Step::Open, {}}, {Step::Lose, {}}},
     "[   0.125] open ttyUSB0\n"
     "[   0.250] line lost\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, LineTraceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TracedLine, RefusedOpensAndWritesAreRecordedAndStillThrown) {
    FakeLine inner;
    inner.setDeviceName("COM3");
    // A clock that stands still is enough here: the order of the lines is what counts, and each
    // one carries 1.500.
    LineTrace trace([] { return 1500ms; });
    TracedLine line(inner);
    line.recordInto(&trace);
    // The open line is written before the attempt, so the refusal follows it as a remark and the
    // exception still reaches the caller.
    inner.openError = "Permission denied";
    EXPECT_THROW(line.open(), LinkError);
    inner.writeRefusal = "The port is gone";
    EXPECT_THROW(line.write(Bytes{0xAA}), LinkError);
    // A refused write gets no line of its own starting with >, since nothing went out; its bytes
    // appear inside the remark instead.
    EXPECT_EQ(trace.text(), "[   1.500] open COM3\n"
                            "[   1.500] = not opened: Permission denied\n"
                            "[   1.500] = > AA refused: The port is gone\n");
}

// With no recordInto call, writes, reads and the arrival event must still pass through unchanged,
// and trace() gives null.
TEST(TracedLine, WithoutATraceItOnlyPassesOn) {
    FakeLine inner;
    TracedLine line(inner);
    int arrived = 0;
    line.onBytesArrived = [&arrived](std::size_t count) { arrived += static_cast<int>(count); };
    line.open();
    EXPECT_EQ(line.write(Bytes{1, 2, 3}), 3u);
    inner.deliver({7, 8});
    std::uint8_t buffer[4];
    // The buffer has room for 4 bytes but 2 arrived, so the count returned is that of the inner
    // line and not the buffer's size.
    EXPECT_EQ(line.read(buffer), 2u);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(inner.writes, (std::vector<Bytes>{{1, 2, 3}}));
    EXPECT_EQ(line.trace(), nullptr);
}

} // namespace
} // namespace tarvel
