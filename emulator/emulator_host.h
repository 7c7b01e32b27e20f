#pragma once
// A transfer run against the emulator in the same process and in virtual time,
// with no line between them: for the benchmarks and fuzz targets that run
// many transfers quickly.

#include "emulator/dialer_emulator.h"
#include "emulator/memory_image.h"
#include "link/record_table.h"
#include "link/transfer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarvel {

// The programmer's end of the line: every answer arrives whole, a frame's time
// after the byte that asked for it.
class EmulatorHost final : public TransferHost {
public:
    // 18 bytes at 9600 baud.
    static constexpr std::chrono::milliseconds kFrameTime{19};

    explicit EmulatorHost(DialerEmulator& dialer) : dialer_(dialer) {}

    // Starts `transfer`, which writes to this host, and runs it until it ends or
    // after `mostSteps` steps (an answer taken or a deadline reached); its
    // result, failed when it did not end.
    TransferResult run(Transfer& transfer, std::optional<int> mostSteps = std::nullopt);

    std::size_t write(std::span<const std::uint8_t> bytes) override;
    void viewChanged(const TransferView&) override {}
    void writeNotCompleted() override {}
    void writeRefused(const LinkError&) override {}
    void finished(const TransferResult& result) override { result_ = result; }
    // The virtual time the transfers have run to.
    TimePoint now() const { return now_; }

private:
    DialerEmulator& dialer_;
    TimePoint now_{0};
    std::vector<std::uint8_t> inbox_;
    std::optional<TransferResult> result_;
};

// What the dialer's memory holds after a whole send of `table`.
MemoryImage memoryAfterSend(const RecordTable& table);

} // namespace tarvel
