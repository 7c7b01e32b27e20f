#pragma once
// A test-side programmer that talks to a DialerEmulator directly, byte for
// byte, in virtual time: 10 ms pass before every write unless told otherwise.

#include "emulator/dialer_emulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tarvel::testing {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// The empty-number frame's data, which the blank records 81 to 96 carry.
inline RecordData emptyNumber() {
    return {0x0F};
}

// Data that tells records apart; the blank records get the empty number.
inline RecordData dataOf(int record) {
    if (record >= 81 && record <= 96)
        return emptyNumber();
    RecordData data{};
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(record * 7 + i * 13 + 1);
    data[0] = static_cast<std::uint8_t>(record);
    return data;
}

inline Bytes frameOf(std::uint16_t address, const RecordData& data) {
    Bytes frame{static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

inline Bytes recordFrame(int record) {
    return frameOf(DialerEmulator::sendAddress(record), dataOf(record));
}

inline Bytes bytesOf(const RecordData& data) {
    return {data.begin(), data.end()};
}

struct Programmer {
    DialerEmulator dialer;
    std::chrono::milliseconds now{0};

    EmulatorAnswer put(const Bytes& bytes, std::chrono::milliseconds gap = 10ms) {
        now += gap;
        return dialer.receive(bytes, now);
    }
    Bytes say(std::initializer_list<std::uint8_t> bytes) { return put(Bytes(bytes)).bytes; }

    void wakeForSend() {
        const auto handshake = DialerEmulator::sendHandshake();
        ASSERT_EQ(say({0xAA}), Bytes(handshake.begin(), handshake.end()));
    }
    void wakeForRead() {
        const auto handshake = DialerEmulator::readHandshake();
        ASSERT_EQ(say({0x60}), Bytes(handshake.begin(), handshake.end()));
    }
    // Sends records first..last once each, expecting each echo to repeat the data.
    void sendRecords(int first, int last) {
        for (int k = first; k <= last; ++k)
            ASSERT_EQ(put(recordFrame(k)).bytes, bytesOf(dataOf(k))) << "record " << k;
    }
    // The answers to `count` acknowledgements, one per acknowledgement.
    std::vector<Bytes> acknowledge(int count) {
        std::vector<Bytes> answers;
        for (int i = 0; i < count; ++i)
            answers.push_back(say({0x1F}));
        return answers;
    }
};

} // namespace tarvel::testing
