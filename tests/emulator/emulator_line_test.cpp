/*
 * Drives an EmulatorLine against the dialer emulator with an event loop and a clock that the tests
 * move by hand. A write reaches the dialer at once, but its answer waits as a task in the loop:
 * only loop.run() makes the bytes readable and calls onBytesArrived. The fixture records these
 * calls and the losses, so a test can compare what is known before and after the loop runs. Some
 * tests close or destroy the line while such a task is still waiting.
 */
#include "emulator/emulator_line.h"

#include "tests/support/event_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvel::testing {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

class EmulatorLineTest : public ::testing::Test {
protected:
    EmulatorLineTest() {
        line.setDeviceName("Demo dialer");
        line.onBytesArrived = [this](std::size_t count) { arrivals.push_back(count); };
        line.onLineLost = [this] { ++losses; };
    }

    std::size_t write(Bytes bytes) { return line.write(bytes); }
    Bytes readAll() {
        Bytes bytes(64);
        bytes.resize(line.read(bytes));
        return bytes;
    }

    // loop and dialer come before line because its constructor uses them; members are destroyed in
    // reverse order, so the line goes first.
    EventLoop loop;
    DialerEmulator dialer;
    EmulatorLine line{dialer, loop.post(), loop.clock()};
    std::vector<std::size_t> arrivals;
    int losses = 0;
};

TEST_F(EmulatorLineTest, TheAnswerArrivesOnlyWhenTheEventLoopRuns) {
    line.open();
    EXPECT_EQ(write({0xAA}), 1u);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(readAll().empty());
    loop.run();
    EXPECT_EQ(arrivals, std::vector<std::size_t>{16});
    const auto handshake = DialerEmulator::sendHandshake();
    EXPECT_EQ(readAll(), Bytes(handshake.begin(), handshake.end()));
}

TEST_F(EmulatorLineTest, PiecesArriveAsSeparateReceiveEvents) {
    line.setPieceSize(5);
    line.open();
    write({0xAA});
    loop.run();
    // Nothing was read in between, so each event counts all that is waiting.
    EXPECT_EQ(arrivals, (std::vector<std::size_t>{5, 10, 15, 16}));
    EXPECT_EQ(readAll().size(), 16u);
}

TEST_F(EmulatorLineTest, ClosingForgetsAnswersOnTheirWayAndResetsTheDialer) {
    line.open();
    write({0xAA});
    line.close();
    EXPECT_EQ(dialer.state(), DialerEmulator::State::Idle);
    // The answer's task is still in the loop. Opening again before it runs shows that it does not
    // deliver into the new connection either.
    line.open();
    loop.run();
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(readAll().empty());
}

TEST_F(EmulatorLineTest, AClosedLineWritesNothing) {
    EXPECT_EQ(write({0xAA}), 0u);
    EXPECT_TRUE(dialer.events().empty());
    loop.run();
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(EmulatorLineTest, AnUnpluggedDialerFailsToOpenLikeAMissingDevice) {
    line.setPlugged(false);
    try {
        line.open();
        ADD_FAILURE() << "opened";
    } catch (const LinkError& e) {
        EXPECT_EQ(std::string(e.what()), "Specified device not found (Demo dialer).");
        EXPECT_FALSE(e.hint().empty());
    }
    EXPECT_FALSE(line.isOpen());
}

TEST_F(EmulatorLineTest, ADroppedLineIsLostAfterTheBytesBeforeItAndStaysUnplugged) {
    dialer.setFaults({.dropLineAt = AnswerPoint{Exchange::Send, 2}});
    line.open();
    write({0xAA});
    Bytes frames(36, 0x00); // records 1 and 2 in one write
    frames[0] = 0x20;
    frames[18] = 0x20;
    frames[19] = 0x10;
    write(frames);
    loop.run();
    // The handshake's 16 bytes, then 16 more for the echo of record 1; record 2 is the drop point,
    // so its echo never comes.
    EXPECT_EQ(arrivals, (std::vector<std::size_t>{16, 32}));
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(line.isPlugged());
    EXPECT_THROW(line.open(), LinkError);

    line.setPlugged(true);
    line.open();
    write({0xAA});
    loop.run();
    // 16 and not 48: the 32 bytes left unread before the loss are gone.
    EXPECT_EQ(arrivals.back(), 16u);
}

TEST_F(EmulatorLineTest, TheDeviceNameIsFixedWhileOpen) {
    line.open();
    EXPECT_THROW(line.setDeviceName("COM3"), std::logic_error);
    line.close();
    line.setDeviceName("COM3");
    EXPECT_EQ(line.deviceName(), "COM3");
}

TEST_F(EmulatorLineTest, TheDialerHearsTheLinesClock) {
    line.open();
    write({0xAA});
    loop.now = 1000ms;
    write({0x20, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x00});
    loop.now = 1150ms;
    write(Bytes(11, 0x00)); // completes record 1 within the gap limit
    EXPECT_TRUE(dialer.violations().empty());
    loop.now = 1400ms;
    write(Bytes(7, 0x20));
    // This is 200 ms after the seven bytes, so the next write makes the dialer give them up; the
    // 150 ms pause inside record 1 was short enough.
    loop.now = 1600ms;
    write({0x20});
    ASSERT_EQ(dialer.violations().size(), 1u);
    EXPECT_EQ(dialer.violations()[0].at, 1600ms);
}

TEST(EmulatorLine, TasksOfALineThatIsGoneDoNothing) {
    EventLoop loop;
    DialerEmulator dialer;
    bool heard = false;
    {
        EmulatorLine line(dialer, loop.post(), loop.clock());
        line.onBytesArrived = [&](std::size_t) { heard = true; };
        line.open();
        const Bytes wakeUp{0xAA};
        line.write(wakeUp);
    }
    // The write's task outlives the line and still runs, hence the 1, but it must not call the
    // callback of the destroyed line.
    EXPECT_EQ(loop.run(), 1);
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace tarvel::testing
