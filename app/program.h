#pragma once
// The program's pieces, wired as the main window needs them: the configuration,
// the serial port beside the demo dialer, the remembered port, the file dialogs,
// the message boxes and the window itself. main() and the start-up benchmark
// build the window through this, so that both build the same thing.

#include "app/demo_dialer.h"
#include "history/history_store.h"
#include "history/transfer_log.h"
#include "link/qt/qt_serial_line.h"
#include "link/qt/settings_store.h"
#include "model/configuration.h"
#include "ui/error_box.h"
#include "ui/file_dialogs.h"
#include "ui/uHlavny.h"

namespace tarvel::app {

class Program {
public:
    // With `demo`, "Demo dialer" follows the computer's serial ports in the selector.
    explicit Program(bool demo);

    ui::TfHlavny& window() { return window_; }

private:
    Configuration config_;
    QtSerialLine serial_;
    DemoDialer dialer_;
    RoutedLine line_{serial_, dialer_.line()};
    SettingsPortStore store_;
    ui::FileDialogs paths_;
    ui::QtMessageBoxes boxes_;
    history::HistoryStore history_;
    history::TransferLog transfers_;
    ui::TfHlavny window_;
};

} // namespace tarvel::app
