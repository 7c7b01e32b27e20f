/*
 * Plays the dialer's side of both exchanges as a byte-driven state machine. receive() lets time
 * pass, then hands each byte to takeByte(), which decides by state_ whether it is a wake-up, an
 * acknowledgement or part of an 18-byte record frame. Replies go through answer(), which applies
 * the scripted faults and reports whether the reply went out intact, damaged or not at all; a
 * withheld reply neither stores its record nor advances the exchange. Protocol breaches are
 * recorded without stopping the exchange. Once Silent or Dropped, only reset() brings the dialer
 * back.
 */
#include "emulator/dialer_emulator.h"

#include "emulator/line_noise.h"

#include "link/address_list.h"

#include <algorithm>
#include <cstdio>

namespace tarvel {
namespace {

using namespace dialer;

// What the blank records 81 to 96 carry: the empty-number frame.
constexpr RecordData kEmptyNumber{0x0F};

std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

std::string hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

const char* stateName(DialerEmulator::State state) {
    switch (state) {
    case DialerEmulator::State::Idle:
        return "while waiting for a wake-up byte";
    case DialerEmulator::State::ReadWoken:
        return "while waiting for the handshake's acknowledgement";
    case DialerEmulator::State::Reading:
        return "while waiting for an acknowledgement";
    default:
        return "";
    }
}

} // namespace

std::uint16_t DialerEmulator::sendAddress(int record) {
    if (record >= kFirstBlankRecord && record <= kLastBlankRecord)
        return 0x0000;
    return uConst::addressOf(static_cast<std::size_t>(record));
}

std::uint16_t DialerEmulator::readAddress(int frame) {
    if (frame <= kSendRecords)
        return uConst::addressOf(static_cast<std::size_t>(frame));
    // The frames that make up the count: 0x0000, 0x0010, ... 0x0280.
    return static_cast<std::uint16_t>(0x10 * (frame - kSendRecords - 1));
}

std::array<std::uint8_t, kHandshakeSize> DialerEmulator::sendHandshake() {
    return {'T', 'A', 'R', 'V', 'E', 'L', '-', 'G', 'S', 'M', ' ', '1', '.', '0', 0x06, 0x06};
}

std::array<std::uint8_t, kHandshakeSize> DialerEmulator::readHandshake() {
    return {'T', 'A', 'R', 'V', 'E', 'L', 'G', 'S', 'M', 0x60, 0x60, 0x60, 0x60, 0x60, 0x0D, 0x0A};
}

EmulatorAnswer DialerEmulator::receive(std::span<const std::uint8_t> bytes,
                                       std::chrono::milliseconds now) {
    // Time moves first, so that a stale partial frame is discarded before these bytes could be
    // appended to it and put the following frames out of step.
    advanceTo(now);
    Out out;
    for (std::uint8_t byte : bytes) {
        takeByte(byte, out);
        if (out.dropped)
            break;
    }
    lastByteAt_ = now;
    return {std::move(out.bytes), out.dropped};
}

void DialerEmulator::advanceTo(std::chrono::milliseconds now) {
    now_ = now;
    // The gap runs from the last receive(), and exactly 200 ms is already too long: a frame left
    // partial at 1000 ms survives at 1199 ms and is dropped at 1200 ms. now_ is set beforehand
    // because the violation is stamped with it.
    if (!partial_.empty() && now - lastByteAt_ >= kFrameGapLimit)
        dropPartialFrame("its next byte did not come");
}

void DialerEmulator::reset() {
    if (!partial_.empty())
        dropPartialFrame("the line was closed");
    state_ = State::Idle;
}

void DialerEmulator::setFaults(FaultScript script) {
    script_ = script;
    // script_ keeps the whole script for faults(), while armed_ is used up as faults fire. The
    // copy has to come before the move, and the seed is read from script_ because the parameter
    // has been moved from by then.
    armed_ = std::move(script);
    random_ = std::mt19937(script_.randomStart);
}

void DialerEmulator::clearReports() {
    violations_.clear();
    events_.clear();
}

void DialerEmulator::takeByte(std::uint8_t byte, Out& out) {
    switch (state_) {
    case State::Silent:
    case State::Dropped:
        return;
    case State::Idle:
        if (byte == kSendWakeUp)
            startSend(out);
        else if (byte == kReadWakeUp)
            startRead(out);
        else
            report(ViolationKind::UnexpectedByte, "byte " + hex2(byte) + " " + stateName(state_));
        return;
    case State::ReadWoken:
    case State::Reading:
        if (byte == kAcknowledge) {
            // Set before the call, since takeAcknowledge() may itself change to Idle, Silent or
            // Dropped; assigning it afterwards would undo that.
            state_ = State::Reading;
            takeAcknowledge(out);
        } else if (byte == kReadWakeUp) {
            // Another wake-up before the first acknowledgement: the programmer
            // did not take the handshake (damaged, or cut by its tick), so it
            // is answered again.
            startRead(out);
        } else if (byte == kSendWakeUp) {
            startSend(out);
        } else {
            report(ViolationKind::UnexpectedByte, "byte " + hex2(byte) + " " + stateName(state_));
        }
        return;
    case State::Sending:
    case State::SendComplete:
        // No record address starts with 0xAA, so at a frame boundary it can only
        // be a wake-up: one that crossed the handshake, or a new send.
        if (partial_.empty() && byte == kSendWakeUp) {
            // Before record 1 the programmer did not take the handshake: answer again.
            startSend(out);
            return;
        }
        // During Sending, 0x60 is taken as the first byte of a frame instead, so a read wake-up is
        // recognised here only once record 294 has been stored.
        if (partial_.empty() && byte == kReadWakeUp && state_ == State::SendComplete) {
            startRead(out);
            return;
        }
        partial_.push_back(byte);
        if (partial_.size() == kRecordFrameSize)
            takeFrame(out);
        return;
    }
}

void DialerEmulator::startSend(Out& out) {
    // The state is set before answer(), which may replace it with Silent or Dropped. The memory
    // image is not cleared, so a send that stops early leaves the older records in place beyond
    // the point it reached.
    state_ = State::Sending;
    sendRecord_ = 0;
    sendFrames_ = 0;
    lastEchoIntact_ = false;
    blankDoubts_ = 0;
    event(EmulatorEvent::SendStarted);
    const auto handshake = sendHandshake();
    answer({Exchange::Send, 0}, {handshake.begin(), handshake.end()}, out);
}

// A wake-up in the middle of a read comes here too and starts the read again from frame 1.
void DialerEmulator::startRead(Out& out) {
    state_ = State::ReadWoken;
    readFrame_ = 0;
    event(EmulatorEvent::ReadStarted);
    const auto handshake = readHandshake();
    answer({Exchange::Read, 0}, {handshake.begin(), handshake.end()}, out);
}

// The order matters: the record is worked out and checked against the old sendRecord_, then the
// echo is given, and only after that is the frame stored and the position moved. The echo holds
// the 16 data bytes without the address.
void DialerEmulator::takeFrame(Out& out) {
    const auto address = static_cast<std::uint16_t>(partial_[0] << 8 | partial_[1]);
    RecordData data{};
    std::copy(partial_.begin() + 2, partial_.end(), data.begin());
    partial_.clear();
    ++sendFrames_;

    const int record = recordOfFrame(address);
    checkFrame(record, address, data);
    // A frame that fits no record is still echoed, but as record -1, so that it does not set off a
    // fault scripted for the handshake, which is record 0.
    const Delivery delivery =
        answer({Exchange::Send, record > 0 ? record : -1}, {data.begin(), data.end()}, out);
    if (delivery == Delivery::Withheld)
        return;
    // A frame with an unexpected address is stored as well. Address 0x0000, shared by the blank
    // records, is left out, so a send does not change what a read finds there.
    if (address != 0x0000)
        memory_.store(address, data);
    if (record == 0)
        return;
    sendRecord_ = record;
    // A damaged echo still moves the position. The flag matters only among the blank records,
    // where the address cannot tell a resend from the next record.
    lastEchoIntact_ = delivery == Delivery::Intact;
    if (record == kSendRecords && state_ == State::Sending) {
        state_ = State::SendComplete;
        event(EmulatorEvent::SendCompleted);
    }
}

// Which record this is: the next one, or the last one again. The blank
// records share one address: after an intact echo the frame is the next one,
// after a damaged one it is taken for a resend, but the programmer may have
// confirmed it all the same (a stray byte that came apart from its echo), so
// those frames may still turn out to be new when record 97 comes.
int DialerEmulator::recordOfFrame(std::uint16_t address) {
    if (state_ == State::SendComplete)
        return address == sendAddress(kSendRecords) ? kSendRecords : 0;
    const int next = sendRecord_ + 1;
    const bool isNext = next <= kSendRecords && address == sendAddress(next);
    const bool isAgain = sendRecord_ >= 1 && address == sendAddress(sendRecord_);
    const bool inBlanks = sendRecord_ >= kFirstBlankRecord && sendRecord_ < kLastBlankRecord;
    if (isNext && isAgain) {
        if (!lastEchoIntact_)
            ++blankDoubts_;
        return lastEchoIntact_ ? next : sendRecord_;
    }
    if (isNext)
        return next;
    if (isAgain)
        return sendRecord_;
    // Suppose the echo of record 81 was damaged but confirmed all the same. Record 82 is then
    // counted as 81 again with one doubt, and record 96 ends up counted as 95. When the address of
    // record 97 arrives, 95 + 1 reaches 96 and the frame is accepted instead of being reported as
    // wrong.
    if (inBlanks && address == sendAddress(kLastBlankRecord + 1) &&
        sendRecord_ + blankDoubts_ >= kLastBlankRecord)
        return kLastBlankRecord + 1;
    return 0;
}

// A frame of no record the send could be at, or a blank record that is not empty.
void DialerEmulator::checkFrame(int record, std::uint16_t address, const RecordData& data) {
    if (record == 0) {
        const int expected = state_ == State::SendComplete ? kSendRecords : sendRecord_ + 1;
        report(ViolationKind::WrongRecord, "record frame for address " + hex4(address) +
                                               " where record " + std::to_string(expected) +
                                               " (address " + hex4(sendAddress(expected)) +
                                               ") was expected");
    } else if (record >= kFirstBlankRecord && record <= kLastBlankRecord && data != kEmptyNumber) {
        report(ViolationKind::WrongData,
               "record " + std::to_string(record) + " is not the empty-number frame 0F 00 ... 00");
    }
}

// readFrame_ counts the frames already given. The handshake's acknowledgement therefore yields
// frame 1, and the one following frame 335 ends the read without an answer. A damaged frame
// advances the count too, so getting it again takes a new read.
void DialerEmulator::takeAcknowledge(Out& out) {
    if (readFrame_ == kReadFrames) {
        state_ = State::Idle;
        event(EmulatorEvent::ReadCompleted);
        return;
    }
    const int frame = readFrame_ + 1;
    const std::uint16_t address = readAddress(frame);
    const RecordData data = memory_.at(address);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(address >> 8),
                                    static_cast<std::uint8_t>(address & 0xFF)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    if (answer({Exchange::Read, frame}, std::move(bytes), out) != Delivery::Withheld)
        readFrame_ = frame;
}

DialerEmulator::Delivery DialerEmulator::answer(AnswerPoint point, std::vector<std::uint8_t> bytes,
                                                Out& out) {
    const auto at = [&](const AnswerPoint& p) {
        return p.exchange == point.exchange && p.record == point.record;
    };
    // Dropping and going silent are tested first, so the damage scripted for an answer that is
    // withheld stays armed.
    if (armed_.dropLineAt && at(*armed_.dropLineAt)) {
        armed_.dropLineAt.reset();
        state_ = State::Dropped;
        partial_.clear();
        event(EmulatorEvent::LineDropped);
        out.dropped = true;
        return Delivery::Withheld;
    }
    // This is a threshold, not an exact match: with record 100 scripted, a script installed at
    // record 150 takes effect at the next answer of that exchange.
    if (armed_.silentFrom && armed_.silentFrom->exchange == point.exchange &&
        point.record >= armed_.silentFrom->record) {
        armed_.silentFrom.reset();
        state_ = State::Silent;
        partial_.clear();
        event(EmulatorEvent::WentSilent);
        return Delivery::Withheld;
    }

    bool damaged = false;
    if (point.exchange == Exchange::Send) {
        for (auto& echo : armed_.damagedEchoes) {
            // Each resend uses up one of the times: with times = 2 the first two echoes come back
            // inverted and the third is left alone by this fault.
            if (echo.record == point.record && echo.times > 0) {
                --echo.times;
                bytes.front() ^= 0xFF;
                damaged = true;
                break;
            }
        }
    }
    const auto stray = std::find_if(armed_.strayBytes.begin(), armed_.strayBytes.end(), at);
    if (stray != armed_.strayBytes.end()) {
        armed_.strayBytes.erase(stray);
        bytes.push_back(FaultScript::kStrayByte);
        damaged = true;
    }
    const auto lost = std::find_if(armed_.lostBytes.begin(), armed_.lostBytes.end(), at);
    // The position counts from 1, so index 8 is removed and a 16-byte echo shrinks to 15. The
    // entries in damagedAnswers then index the shortened answer, where byte 8 is the former tenth
    // byte.
    if (lost != armed_.lostBytes.end() && bytes.size() >= FaultScript::kLostBytePosition) {
        armed_.lostBytes.erase(lost);
        bytes.erase(bytes.begin() + (FaultScript::kLostBytePosition - 1));
        damaged = true;
    }
    for (auto it = armed_.damagedAnswers.begin(); it != armed_.damagedAnswers.end(); ++it) {
        // An entry whose byte lies beyond the answer stays armed. Leaving the loop after one hit
        // saves a second entry for the next pass, and is also needed because erase() invalidates
        // the iterator.
        if (at(it->at) && it->byte < bytes.size()) {
            bytes[it->byte] ^= it->mask;
            armed_.damagedAnswers.erase(it);
            damaged = true;
            break;
        }
    }
    if (armed_.corruptedFraction > 0.0 && corrupt(bytes, point.record))
        damaged = true;
    out.bytes.insert(out.bytes.end(), bytes.begin(), bytes.end());
    return damaged ? Delivery::Damaged : Delivery::Intact;
}

bool DialerEmulator::corrupt(std::vector<std::uint8_t>& bytes, int record) {
    return damageAnswer(bytes, armed_.noise, armed_.corruptedFraction, record, script_.cable,
                        random_);
}

void DialerEmulator::report(ViolationKind kind, std::string text) {
    violations_.push_back({kind, now_, std::move(text)});
}

void DialerEmulator::dropPartialFrame(const char* why) {
    report(ViolationKind::PartialFrame, "record frame of " + std::to_string(partial_.size()) +
                                            " bytes discarded (18 expected): " + why);
    partial_.clear();
}

} // namespace tarvel
