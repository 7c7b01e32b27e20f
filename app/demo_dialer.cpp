/*
 * Puts an in-process dialer behind the same line interface as the serial port. RoutedLine hooks
 * both lines once and passes on events from the active one only; the device name decides which
 * that is. The emulator's tasks run from the Qt event loop, so its answers need that loop running.
 */
#include "app/demo_dialer.h"

#include <QCoreApplication>
#include <QTimer>

namespace tarvel::app {

PortEntry demoPortEntry() {
    return {kDemoPortName,
            QT_TRANSLATE_NOOP("Ports",
                              "A dialer inside the program, to try Send and Read without a cable"),
            {}};
}

RoutedLine::RoutedLine(SerialLine& serial, SerialLine& demo)
    : serial_(serial), demo_(demo), active_(&serial) {
    listenTo(serial_);
    listenTo(demo_);
}

void RoutedLine::listenTo(SerialLine& line) {
    line.onBytesArrived = [this, &line](std::size_t count) {
        if (active_ == &line && onBytesArrived)
            onBytesArrived(count);
    };
    line.onLineLost = [this, &line] {
        if (active_ == &line && onLineLost)
            onLineLost();
    };
}

void RoutedLine::setDeviceName(const std::string& name) {
    SerialLine* next = name == kDemoPortName ? &demo_ : &serial_;
    // Going from "COM1" to the demo name closes the serial line before the switch; from "COM1" to
    // "COM3" the line stays the same and nothing is closed here.
    if (next != active_)
        active_->close();
    active_ = next;
    active_->setDeviceName(name);
}

DemoDialer::DemoDialer()
    : line_(
          emulator_,
          [](std::function<void()> task) {
              QTimer::singleShot(0, QCoreApplication::instance(), std::move(task));
          },
          [this] { return std::chrono::milliseconds(clock_.elapsed()); }) {
    clock_.start();
    // A noisy line to the demo dialer, to try a read on one (see the README).
    if (const auto noisy = noisyLine(qEnvironmentVariable("TARVEL_DEMO_NOISE").toStdString()))
        emulator_.setFaults(*noisy);
}

} // namespace tarvel::app
