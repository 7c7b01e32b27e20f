#pragma once
// The far end of one run: a pseudo-terminal whose other side the program opens,
// a modelled 9600-baud line in both directions and the dialer emulator.
//
// A pseudo-terminal has no rate, so the line is modelled here: a byte the
// program writes reaches the emulator when a 9600-baud line would have carried
// it (10 bits, after the bytes before it), and each answer byte is handed to
// the program when the line would have delivered it. The program's turnaround
// is timed here, from the moment the last byte of an answer was handed over to
// the moment the first byte of the program's next frame could be read back:
// two pseudo-terminal hops included.

#include "emulator/dialer_emulator.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::bench {

class Child;

constexpr int kBaud = 9600;
constexpr int kBitsPerByte = 10;
constexpr std::int64_t kByteNs = 1'000'000'000LL * kBitsPerByte / kBaud;
constexpr std::chrono::seconds kRunLimit{180};
constexpr std::chrono::seconds kSilence{3};
constexpr std::size_t kFrameBytes = 18;
// One read pass on the line: the handshake answer, 336 acknowledgements and 335 frames.
constexpr std::size_t kReadPassBytes =
    dialer::kHandshakeSize + (dialer::kReadFrames + 1) + dialer::kReadFrames * kFrameBytes;

double ms(std::int64_t ns);
double seconds(std::int64_t ns);

struct Fault {
    enum Kind { None, Damage, Stray, LostByte, Silence, Drop };
    Kind kind = None;
    double rate = 0;           // Damage: fraction of answer bytes changed
    int answer = 0;            // Stray, LostByte, Silence, Drop: the record or frame it happens at
    int run = 1;               // also the random start of Damage
    Noise noise = Noise::Byte; // how Damage damages a byte

    std::string label() const;
};

struct Measured {
    bool completed = false;
    bool hung = false;
    int exitCode = -1;
    std::string reason;             // the failure's message, without its hint
    std::vector<std::string> named; // the lines after the failure's message (field keys)
    int resends = 0;                // record frames sent again (send only)
    int passes = 0;                 // read passes the dialer served (read only)
    std::size_t bytes = 0;
    std::size_t programBytes = 0; // of them, written by the program
    std::int64_t start = -1;      // the first handshake answer starts on the line
    std::int64_t end = -1;        // the last byte of the exchange has arrived, or the program ended
    std::optional<std::int64_t> faultAt;
    std::int64_t exitedAt = 0;
    std::vector<double> turnaroundsMs;
    std::vector<double> latenessMs; // how late the far end handed bytes over

    double elapsed() const { return start < 0 ? 0 : seconds(end - start); }
    double bound() const { return seconds(static_cast<std::int64_t>(bytes) * kByteNs); }
    std::optional<double> faultToExit() const {
        if (!faultAt || completed)
            return std::nullopt;
        return seconds(exitedAt - *faultAt);
    }
};

class PacedLine {
public:
    // Resets the dialer and installs the fault's script.
    PacedLine(DialerEmulator& dialer, Exchange exchange, const Fault& fault);
    ~PacedLine();
    PacedLine(const PacedLine&) = delete;
    PacedLine& operator=(const PacedLine&) = delete;

    const std::string& device() const { return device_; }

    // Plays the dialer until the child ends, or kills it after kRunLimit.
    Measured serve(Child& child);

private:
    struct Timed {
        std::uint8_t byte;
        std::int64_t due; // when the line has carried it
    };

    void take(std::int64_t now);
    bool silenced(std::int64_t now);
    void deliver(std::int64_t now);
    void noteEvent(EmulatorEvent::Kind kind, std::int64_t at);
    void hand(std::int64_t now);
    bool inWindow() const { return m_.start >= 0 && !closed_; }
    void sleep(std::int64_t now);
    void hangUp();

    DialerEmulator& dialer_;
    Exchange exchange_;
    Fault fault_;
    int master_ = -1;
    int slave_ = -1;
    std::string device_;
    std::int64_t t0_ = 0;
    std::deque<Timed> toDialer_;
    std::deque<Timed> toProgram_;
    std::int64_t lineToDialerFree_ = 0;
    std::int64_t lineToProgramFree_ = 0;
    std::int64_t answerHandedAt_ = 0;
    bool awaitingFrame_ = false;
    bool closed_ = false; // a send's last echo has arrived: nothing more is counted
    Measured m_;
};

} // namespace tarvel::bench
