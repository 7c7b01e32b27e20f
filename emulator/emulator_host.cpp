/*
 * Runs a transfer without waiting: each step either hands over what the dialer has answered or
 * moves virtual time to the transfer's next deadline. write() asks the dialer at once and leaves
 * its answer in inbox_ for a later step, and finished() keeps the result that run() returns.
 */
#include "emulator/emulator_host.h"

#include "link/record_frame.h"

#include <algorithm>

namespace tarvel {

TransferResult EmulatorHost::run(Transfer& transfer, std::optional<int> mostSteps) {
    result_.reset();
    transfer.start(now_);
    for (int step = 0; (!mostSteps || step < *mostSteps) && transfer.running(); ++step) {
        if (!inbox_.empty()) {
            std::vector<std::uint8_t> bytes;
            // Emptied before the call, since the transfer may write from within it and so fill
            // inbox_ again.
            bytes.swap(inbox_);
            now_ += kFrameTime;
            transfer.bytesReceived(bytes, now_);
            continue;
        }
        const auto next = transfer.nextDeadline();
        if (!next)
            break;
        // A deadline already past must not turn time back.
        now_ = std::max(now_, *next);
        dialer_.advanceTo(now_);
        transfer.advance(now_);
    }
    return result_.value_or(TransferResult{Outcome::Failed, {}});
}

std::size_t EmulatorHost::write(std::span<const std::uint8_t> bytes) {
    const EmulatorAnswer answer = dialer_.receive(bytes, now_);
    inbox_.insert(inbox_.end(), answer.bytes.begin(), answer.bytes.end());
    return bytes.size();
}

MemoryImage memoryAfterSend(const RecordTable& table) {
    MemoryImage memory;
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        const std::uint16_t address = DialerEmulator::sendAddress(k);
        if (address == 0)
            continue;
        RecordData data{};
        const RecordFrame frame = frameOf(table[k]);
        std::copy(frame.bytes.begin() + 2, frame.bytes.end(), data.begin());
        memory.store(address, data);
    }
    return memory;
}

} // namespace tarvel
