#pragma once
// What the transfer fuzz targets share: a serial line whose far end is the
// fuzzer and a listener that keeps what the session reports, both built on the
// tests' fakes, and a check that stops the run with a message when an
// invariant breaks.

#include "link/session.h"
#include "model/configuration.h"
#include "model/field_catalogue.h"
#include "tests/support/fake_line.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvel::fuzzing {

using Bytes = std::vector<std::uint8_t>;

// Stops the run: libFuzzer saves the input that got here.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// `what` is the message, or a callable that makes it: checks run for every
// byte, so messages that take work to compose are composed only on failure.
template <class What> void require(bool holds, What&& what) {
    if (holds)
        return;
    if constexpr (std::is_invocable_v<What>)
        broken(what());
    else
        broken(std::string(what));
}

// How the line treats the next write: as a port would on a good day, or one of
// the ways a real port fails.
enum class WriteMode { Whole, Nothing, Short, Refused };

// A scripted line whose far end is the fuzzer: nothing arrives on a closed
// line, and a lost line drops what waited.
class FuzzLine : public testing::ScriptedLine {
public:
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        require(isOpen(), "a write while the line is closed");
        const WriteMode mode = nextWrite;
        nextWrite = WriteMode::Whole;
        const Bytes attempt(bytes.begin(), bytes.end());
        if (onWrite)
            onWrite(attempt, mode == WriteMode::Refused);
        if (mode == WriteMode::Refused)
            throw LinkError("Write error (5), Input/output error");
        writes.push_back(attempt);
        switch (mode) {
        case WriteMode::Nothing:
            return 0;
        case WriteMode::Short:
            return bytes.empty() ? 0 : bytes.size() - 1;
        default:
            return bytes.size();
        }
    }

    // One receive event carrying `bytes`; nothing arrives on a closed line.
    void deliver(std::span<const std::uint8_t> bytes) {
        if (!isOpen() || bytes.empty())
            return;
        arrive(bytes);
    }

    void lose() { goAway(true); }

    WriteMode nextWrite = WriteMode::Whole;
    std::vector<Bytes> writes; // every write the line took, in order
    // Hears every write attempt, refused ones too, before it returns.
    std::function<void(const Bytes&, bool refused)> onWrite;
};

// Every list full, every text long, every code and number set.
inline Configuration fullConfiguration() {
    Configuration config;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& f = catalogue::spec(id);
        switch (f.kind) {
        case FieldKind::PhoneNumber:
            config.setText(id, "+4219" + std::to_string(10000000 + id));
            break;
        case FieldKind::SmsText:
            config.setText(id, std::string(static_cast<std::size_t>(f.typedLimit),
                                           static_cast<char>('A' + id % 26)));
            break;
        case FieldKind::TwoDigitCode:
            config.setText(id, "9" + std::string(1, "0123456789ABCDEF"[id % 16]));
            break;
        case FieldKind::FourDigitCode:
            config.setText(id, "1A2B");
            break;
        case FieldKind::Number:
            config.setText(id, std::to_string(f.maximum));
            break;
        case FieldKind::RadioMember:
            if (id % 3 == 0)
                config.setChecked(id, true);
            break;
        }
    }
    return config;
}

// The tests' recording listener, with the invariants every report must keep.
class Recorder : public testing::RecordingListener {
public:
    void viewChanged(const TransferView& view) override {
        require(!result, "the view changed after the transfer ended");
        require(view.progress >= 0 && view.progress <= view.maximum,
                "progress outside its range: " + std::to_string(view.progress));
        RecordingListener::viewChanged(view);
    }
    void finished(const TransferResult& r) override {
        require(!result, "a transfer ended twice");
        require((r.outcome == Outcome::Failed) == (r.failure.reason != FailureReason::None),
                "a failure without a reason, or a reason without a failure");
        require(r.outcome != Outcome::Failed || !r.failure.message.empty(),
                "a failure without a message");
        RecordingListener::finished(r);
    }
};

} // namespace tarvel::fuzzing
