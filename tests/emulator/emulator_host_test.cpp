// The emulator host that benchmarks and fuzz targets run transfers on.

#include "emulator/emulator_host.h"
#include "link/read_transfer.h"
#include "link/send_transfer.h"
#include "model/field_catalogue.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

RecordTable sampleTable() {
    Configuration config;
    config.setText(*catalogue::find("editTCV1_1"), "0911000111");
    config.setText(*catalogue::find("memoSMSV1"), "Alarm in the shop");
    return fill(config, LocalTime{2026, 12, 20, 12, 0});
}

// The memory it builds for a read is the one a real send leaves in the dialer.
TEST(EmulatorHost, MemoryAfterSendIsWhatASendStores) {
    const RecordTable table = sampleTable();
    DialerEmulator dialer;
    EmulatorHost host(dialer);
    SendTransfer send(table, host);
    ASSERT_EQ(host.run(send).outcome, Outcome::Done);
    EXPECT_TRUE(dialer.violations().empty());
    EXPECT_EQ(dialer.memory().records(), memoryAfterSend(table).records());
}

TEST(EmulatorHost, ReadsBackTheSentMemory) {
    Configuration sent;
    sent.setText(*catalogue::find("editTCV1_1"), "0911000111");
    DialerEmulator dialer(memoryAfterSend(fill(sent, LocalTime{2026, 12, 20, 12, 0})));
    EmulatorHost host(dialer);
    Configuration read;
    ReadTransfer transfer(read, host);
    EXPECT_EQ(host.run(transfer).outcome, Outcome::Done);
    EXPECT_EQ(read.text(*catalogue::find("editTCV1_1")), "0911000111");
}

// A dialer that never answers: the wake-up goes on for ever, so the step limit ends the run.
TEST(EmulatorHost, StepLimitEndsARunThatWouldNotEnd) {
    DialerEmulator dialer;
    FaultScript script;
    script.silentFrom = AnswerPoint{Exchange::Read, 0};
    dialer.setFaults(script);
    EmulatorHost host(dialer);
    Configuration read;
    ReadTransfer transfer(read, host);
    const TransferResult result = host.run(transfer, 100);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(transfer.running());
}

} // namespace
} // namespace tarvel
