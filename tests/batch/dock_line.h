#pragma once
// A port with a cable on which emulated dialers are plugged and unplugged, in
// virtual time: with no dialer on the cable the port opens and nothing
// answers; without the adapter the port does not open. Answers arrive through
// the event loop, never inside write().

#include "emulator/dialer_emulator.h"
#include "link/serial_line.h"
#include "tests/emulator/event_loop.h"

#include <deque>
#include <memory>

namespace tarvel::test {

class DockLine final : public SerialLine {
public:
    explicit DockLine(EventLoop& loop) : loop_(loop) {}
    ~DockLine() override { *alive_ = false; }

    bool isOpen() const override { return open_; }
    void close() override {
        open_ = false;
        received_.clear();
        ++opening_;
    }
    void setDeviceName(const std::string& name) override { name_ = name; }
    std::string deviceName() const override { return name_; }
    void open() override {
        if (!adapter_)
            throw LinkError("Specified device not found (" + name_ + ").");
        open_ = true;
        ++opening_;
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        if (!open_)
            return 0;
        ++writes_;
        if (dialer_) {
            EmulatorAnswer answer = dialer_->receive(bytes, loop_.now);
            if (!answer.bytes.empty()) {
                loop_.tasks.push_back(
                    [this, opening = opening_, alive = alive_, got = std::move(answer.bytes)] {
                        if (!*alive || opening != opening_ || !open_)
                            return;
                        received_.insert(received_.end(), got.begin(), got.end());
                        if (onBytesArrived)
                            onBytesArrived(received_.size());
                    });
            }
        }
        return bytes.size();
    }
    std::size_t read(std::span<std::uint8_t> bytes) override {
        std::size_t n = 0;
        while (n < bytes.size() && !received_.empty()) {
            bytes[n++] = received_.front();
            received_.pop_front();
        }
        return n;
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
    std::string name_;
    bool open_ = false;
    bool adapter_ = true;
    DialerEmulator* dialer_ = nullptr;
    std::deque<std::uint8_t> received_;
    std::uint64_t opening_ = 0;
    int writes_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tarvel::test
