// A verified read from the emulator over a noisy line: the fuzzer picks the
// noise model (bit flips, bytes replaced, bursts, the highest bit alone, the
// two lowest bits, a tenth of the answers ten times as often), the rate (up to 2 % of
// bytes), the random start and the dialer's numbers and texts. Whatever it
// picks, a read that ends done holds exactly what the dialer's memory holds.

#include "emulator/dialer_emulator.h"
#include "emulator/emulator_host.h"
#include "link/read_transfer.h"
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

std::optional<Configuration> readFrom(DialerEmulator& dialer, int passes) {
    Configuration config;
    EmulatorHost host(dialer);
    ReadOptions options;
    options.passes = passes;
    ReadTransfer transfer(config, host, {}, options);
    if (host.run(transfer, 200000).outcome != Outcome::Done)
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
    const auto noise = input.PickValueInArray(
        {Noise::Bit, Noise::Byte, Noise::Burst, Noise::SameBit, Noise::LowBits, Noise::Records});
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
    const MemoryImage memory = memoryAfterSend(fill(sent, LocalTime{}));

    DialerEmulator clean(memory);
    const auto held = readFrom(clean, passes);
    require(held.has_value(), "a read over a clean line did not complete");

    DialerEmulator noisy(memory);
    FaultScript script;
    script.noise = noise;
    script.corruptedFraction = rate;
    script.randomStart = seed;
    script.cable = seed;
    noisy.setFaults(script);
    if (const auto read = readFrom(noisy, passes))
        require(*read == *held, "done with a frame that differs from the dialer's memory");
    return 0;
}
