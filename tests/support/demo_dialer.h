#pragma once
// The main window over the demo dialer: the port picked as an installer
// picks it, an answer that loses a byte, and how long a transfer may take.

#include "app/demo_dialer.h"
#include "emulator/fault_script.h"
#include "tests/support/window_harness.h"

#include <QComboBox>

namespace tarvel::testing {

// Long enough for any transfer of these tests on a loaded machine.
constexpr int kTransferLimitMs = 60000;

// The demo dialer picked in the port list.
inline void useDemoDialer(WindowHarness& h) {
    QComboBox* combo = h.window->comboPort();
    combo->setCurrentIndex(combo->findText(app::kDemoPortName));
    emit combo->activated(combo->currentIndex());
}

// `answer` of a read loses a byte in each of its first `passes` passes.
inline void loseIn(FaultScript& faults, int answer, int passes) {
    for (int i = 0; i < passes; ++i)
        faults.lostBytes.push_back({Exchange::Read, answer});
}

} // namespace tarvel::testing
