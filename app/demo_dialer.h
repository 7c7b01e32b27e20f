#pragma once
// The "Demo dialer" of the port selector: an in-process dialer on a line of
// its own, and the window's one line that goes to it when its entry is
// chosen and to the serial port otherwise.

#include "emulator/dialer_emulator.h"
#include "emulator/emulator_line.h"
#include "link/serial_line.h"
#include "ports/port_selection.h"

#include <QElapsedTimer>

namespace tarvel::app {

// The name the line, the settings and the command line know it by; the
// window shows it in its language (context "Ports").
inline constexpr const char* kDemoPortName = QT_TRANSLATE_NOOP("Ports", "Demo dialer");

// The selector's entry for the demo dialer.
PortEntry demoPortEntry();

// Delegates to the demo line while the device name is the demo's, to the
// serial line otherwise; received bytes and a lost line are passed on from the
// line in use.
class RoutedLine final : public SerialLine {
public:
    RoutedLine(SerialLine& serial, SerialLine& demo);

    bool isOpen() const override { return active_->isOpen(); }
    void close() override { active_->close(); }
    void setDeviceName(const std::string& name) override;
    std::string deviceName() const override { return active_->deviceName(); }
    void open() override { active_->open(); }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        return active_->write(bytes);
    }
    std::size_t read(std::span<std::uint8_t> bytes) override { return active_->read(bytes); }

private:
    void listenTo(SerialLine& line);

    SerialLine& serial_;
    SerialLine& demo_;
    SerialLine* active_;
};

// The emulator and its line, answering on the Qt event loop.
class DemoDialer {
public:
    DemoDialer();
    SerialLine& line() { return line_; }
    DialerEmulator& emulator() { return emulator_; }

private:
    QElapsedTimer clock_;
    DialerEmulator emulator_;
    EmulatorLine line_;
};

} // namespace tarvel::app
