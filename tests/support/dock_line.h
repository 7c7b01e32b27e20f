#pragma once
// A port with a cable on which emulated dialers are plugged and unplugged, in
// virtual time: with no dialer on the cable the port opens and nothing
// answers; without the adapter the port does not open. Answers arrive through
// the event loop, never inside write().

#include "emulator/dialer_emulator.h"
#include "tests/support/event_loop.h"
#include "tests/support/fake_line.h"

#include <memory>

namespace tarvel::testing {

class DockLine final : public ScriptedLine {
public:
    explicit DockLine(EventLoop& loop) : loop_(loop) {}
    ~DockLine() override { *alive_ = false; }

    // Closing drops what waited to be read; answers still on their way to an
    // earlier opening are dropped when they come.
    void close() override {
        ScriptedLine::close();
        dropIncoming();
        ++opening_;
    }
    void open() override {
        if (!adapter_)
            throw LinkError("Specified device not found (" + deviceName() + ").");
        ScriptedLine::open();
        ++opening_;
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        if (!isOpen())
            return 0;
        ++writes_;
        if (dialer_) {
            EmulatorAnswer answer = dialer_->receive(bytes, loop_.now);
            if (!answer.bytes.empty()) {
                loop_.tasks.push_back(
                    [this, opening = opening_, alive = alive_, got = std::move(answer.bytes)] {
                        if (!*alive || opening != opening_ || !isOpen())
                            return;
                        arrive(got);
                    });
            }
        }
        return bytes.size();
    }

    // The dialer on the cable; nullptr for none. The dialer must outlive its time here.
    void plug(DialerEmulator* dialer) {
        if (dialer)
            dialer->reset();
        dialer_ = dialer;
    }
    DialerEmulator* dialer() const { return dialer_; }
    void setAdapter(bool present) { adapter_ = present; }
    bool hasAdapter() const { return adapter_; }
    int writes() const { return writes_; }

private:
    EventLoop& loop_;
    bool adapter_ = true;
    DialerEmulator* dialer_ = nullptr;
    std::uint64_t opening_ = 0;
    int writes_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tarvel::testing
