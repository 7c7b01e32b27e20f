#pragma once
// A stand-in for the Tarvel dialer at the far end of the line. It answers both
// exchanges byte for byte as the programmer relies on, keeps what a send stores
// in a memory image, and reports every frame that breaks the protocol.
//
// Plain state machine: bytes come in with the current (virtual) time and the
// answer goes back as the result. It owns no timer or thread.

#include "emulator/fault_script.h"
#include "emulator/memory_image.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

namespace dialer {
constexpr std::uint8_t kSendWakeUp = 0xAA;
constexpr std::uint8_t kReadWakeUp = 0x60;
constexpr std::uint8_t kAcknowledge = 0x1F;
constexpr std::size_t kRecordFrameSize = 18;
constexpr std::size_t kHandshakeSize = 16;
constexpr int kSendRecords = 294;
constexpr int kReadFrames = 335;
// Records that carry the empty-number frame to address 0x0000.
constexpr int kFirstBlankRecord = 81;
constexpr int kLastBlankRecord = 96;
// A partial record frame whose next byte does not come within this time is
// discarded. The programmer resends a frame after a whole second.
constexpr std::chrono::milliseconds kFrameGapLimit{200};
} // namespace dialer

enum class ViolationKind {
    PartialFrame,  // a record frame stopped short and was discarded
    WrongRecord,   // a frame for another address than the record expected
    WrongData,     // a blank record (81 to 96) that is not the empty-number frame
    UnexpectedByte // a byte that has no place in the exchange at that point
};

struct Violation {
    ViolationKind kind;
    std::chrono::milliseconds at;
    std::string text;
};

struct EmulatorEvent {
    enum Kind { SendStarted, SendCompleted, ReadStarted, ReadCompleted, WentSilent, LineDropped };
    Kind kind;
    std::chrono::milliseconds at;
    friend bool operator==(const EmulatorEvent&, const EmulatorEvent&) = default;
};

// What the dialer sends back for the bytes it was given, in order. When
// lineDropped is set the line went away after these bytes.
struct EmulatorAnswer {
    std::vector<std::uint8_t> bytes;
    bool lineDropped = false;
};

class DialerEmulator {
public:
    enum class State {
        Idle,
        Sending,      // handshake given, records coming
        SendComplete, // record 294 stored; only its resend or a wake-up may follow
        ReadWoken,    // handshake given, waiting for its acknowledgement
        Reading,      // one answer frame per acknowledgement
        Silent,       // scripted: answers nothing until reset()
        Dropped,      // scripted: the line went away; answers nothing until reset()
    };

    DialerEmulator() = default;
    explicit DialerEmulator(MemoryImage image) : memory_(std::move(image)) {}

    // Takes bytes from the programmer at `now` (non-decreasing) and returns the answer.
    EmulatorAnswer receive(std::span<const std::uint8_t> bytes, std::chrono::milliseconds now);
    // Lets time pass: a partial record frame older than kFrameGapLimit is discarded.
    void advanceTo(std::chrono::milliseconds now);
    // The line was opened or closed: back to Idle, out of Silent and Dropped. A
    // partial frame still pending is reported and dropped. Memory, the fault
    // script and the reports stay.
    void reset();

    // Installs the script, re-arming every fault and restarting the random numbers.
    void setFaults(FaultScript script);
    const FaultScript& faults() const { return script_; }

    MemoryImage& memory() { return memory_; }
    const MemoryImage& memory() const { return memory_; }

    State state() const { return state_; }
    // The last record of the current (or last) send that was stored, 0 before the first.
    int sendRecord() const { return sendRecord_; }
    // Record frames taken in the current (or last) send, resends included.
    int sendFrames() const { return sendFrames_; }
    // Answer frames given in the current (or last) read.
    int readFrame() const { return readFrame_; }

    const std::vector<Violation>& violations() const { return violations_; }
    const std::vector<EmulatorEvent>& events() const { return events_; }
    void clearReports();

    // The address the frame of send record k (1 to 294) carries: 0x0000 for the
    // blank records 81 to 96, the address list otherwise.
    static std::uint16_t sendAddress(int record);
    // The address of read answer frame n (1 to 335): the address list for 1 to
    // 294, then addresses below 0x1000 that the programmer ignores.
    static std::uint16_t readAddress(int frame);
    // The 16 bytes each handshake answer consists of.
    static std::array<std::uint8_t, dialer::kHandshakeSize> sendHandshake();
    static std::array<std::uint8_t, dialer::kHandshakeSize> readHandshake();

private:
    struct Out {
        std::vector<std::uint8_t> bytes;
        bool dropped = false;
    };
    // Withheld: the dialer went silent or dropped the line instead of answering.
    enum class Delivery { Withheld, Intact, Damaged };

    void takeByte(std::uint8_t byte, Out& out);
    void takeFrame(Out& out);
    int recordOfFrame(std::uint16_t address);
    void checkFrame(int record, std::uint16_t address, const RecordData& data);
    void takeAcknowledge(Out& out);
    void startSend(Out& out);
    void startRead(Out& out);
    // Sends the answer at `point` with the faults scripted for it.
    Delivery answer(AnswerPoint point, std::vector<std::uint8_t> bytes, Out& out);
    // Damages bytes by the script's noise; true when any was.
    bool corrupt(std::vector<std::uint8_t>& bytes, int record);
    void report(ViolationKind kind, std::string text);
    void event(EmulatorEvent::Kind kind) { events_.push_back({kind, now_}); }
    void dropPartialFrame(const char* why);

    MemoryImage memory_;
    FaultScript script_;
    FaultScript armed_; // what of script_ has not fired yet
    std::mt19937 random_{1};

    State state_ = State::Idle;
    std::chrono::milliseconds now_{0};
    std::chrono::milliseconds lastByteAt_{0};
    std::vector<std::uint8_t> partial_;
    int sendRecord_ = 0;
    int sendFrames_ = 0;
    bool lastEchoIntact_ = false;
    int blankDoubts_ = 0; // blank frames taken for resends after a damaged echo
    int readFrame_ = 0;

    std::vector<Violation> violations_;
    std::vector<EmulatorEvent> events_;
};

} // namespace tarvel
