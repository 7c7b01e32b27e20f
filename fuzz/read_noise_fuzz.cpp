// A verified read from the emulator over a noisy line: the fuzzer picks the
// noise model (bit flips, bytes replaced, bursts), the rate (up to 2 % of
// bytes), the random start and the dialer's numbers and texts. Whatever it
// picks, a read that ends done holds exactly what the dialer's memory holds.

#include "emulator/dialer_emulator.h"
#include "link/read_transfer.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "model/field_catalogue.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tarvel {
namespace {

using namespace std::chrono_literals;

class Host final : public TransferHost {
public:
    explicit Host(DialerEmulator& dialer) : dialer_(dialer) {}
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        const EmulatorAnswer answer = dialer_.receive(bytes, now);
        inbox.insert(inbox.end(), answer.bytes.begin(), answer.bytes.end());
        return bytes.size();
    }
    void viewChanged(const TransferView&) override {}
    void writeNotCompleted() override {}
    void writeRefused(const LinkError&) override {}
    void finished(const TransferResult& r) override { result = r; }

    TimePoint now{0};
    std::vector<std::uint8_t> inbox;
    std::optional<TransferResult> result;

private:
    DialerEmulator& dialer_;
};

std::optional<Configuration> readFrom(DialerEmulator& dialer, int passes) {
    Configuration config;
    Host host(dialer);
    ReadOptions options;
    options.passes = passes;
    ReadTransfer transfer(config, host, {}, options);
    transfer.start(host.now);
    for (int step = 0; step < 200000 && transfer.running(); ++step) {
        if (!host.inbox.empty()) {
            std::vector<std::uint8_t> bytes;
            bytes.swap(host.inbox);
            host.now += 19ms;
            transfer.bytesReceived(bytes, host.now);
            continue;
        }
        const auto next = transfer.nextDeadline();
        if (!next)
            break;
        host.now = std::max(host.now, *next);
        dialer.advanceTo(host.now);
        transfer.advance(host.now);
    }
    if (!host.result || host.result->outcome != Outcome::Done)
        return std::nullopt;
    return config;
}

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "read_noise_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace
} // namespace tarvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvel;
    FuzzedDataProvider input(data, size);
    const auto noise = input.PickValueInArray({Noise::Bit, Noise::Byte, Noise::Burst});
    const double rate = input.ConsumeIntegralInRange(0, 200) / 10000.0;
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const int passes = input.ConsumeIntegralInRange(2, ReadOptions::kMostPasses);

    // The dialer's configuration: some numbers and texts from the input.
    Configuration sent;
    while (input.remaining_bytes() > 0) {
        const FieldId id = input.ConsumeIntegralInRange<FieldId>(0, catalogue::kFieldCount - 1);
        const FieldSpec& f = catalogue::spec(id);
        if (f.kind == FieldKind::PhoneNumber) {
            std::string number = input.ConsumeRandomLengthString(14);
            for (char& c : number)
                c = "0123456789+"[static_cast<unsigned char>(c) % 11];
            sent.setText(id, number);
        } else if (f.kind == FieldKind::SmsText) {
            std::string text = input.ConsumeRandomLengthString(160);
            for (char& c : text)
                c = static_cast<char>(' ' + static_cast<unsigned char>(c) % 95);
            sent.setText(id, text);
        }
    }
    const RecordTable table = fill(sent, LocalTime{});
    MemoryImage memory;
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        const std::uint16_t address = DialerEmulator::sendAddress(k);
        if (address == 0)
            continue;
        RecordData record{};
        const RecordFrame frame = frameOf(table[k]);
        std::copy(frame.bytes.begin() + 2, frame.bytes.end(), record.begin());
        memory.store(address, record);
    }

    DialerEmulator clean(memory);
    const auto held = readFrom(clean, passes);
    require(held.has_value(), "a read over a clean line did not complete");

    DialerEmulator noisy(memory);
    FaultScript script;
    script.noise = noise;
    script.corruptedFraction = rate;
    script.randomStart = seed;
    noisy.setFaults(script);
    if (const auto read = readFrom(noisy, passes))
        require(*read == *held, "done with a frame that differs from the dialer's memory");
    return 0;
}
