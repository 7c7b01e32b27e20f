#pragma once
// The program's pieces, wired as the main window needs them: the configuration,
// the serial port beside the demo dialer, the remembered port, the settings,
// the file dialogs, the message boxes and the window itself. main() and the
// start-up benchmark build the window through this, so that both build the
// same thing.

#include "app/demo_dialer.h"
#include "app/start_options.h"
#include "history/history_store.h"
#include "history/transfer_log.h"
#include "model/configuration.h"
#include "ports/qt/qt_serial_line.h"
#include "ports/qt/settings_store.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/uHlavny.h"

#include <QSettings>

#include <memory>

namespace tarvel::app {

// The program's own settings (recent files, last folder, code page, language):
// the user's, beside the remembered port's organisation; `iniPath` names another file.
std::unique_ptr<QSettings> programSettings(const QString& iniPath);

class Program {
public:
    explicit Program(const StartOptions& options);
    // With `demo`, "Demo dialer" follows the computer's serial ports in the selector.
    explicit Program(bool demo) : Program(StartOptions{demo}) {}

    ui::TfHlavny& window() { return window_; }
    Configuration& configuration() { return config_; }

    // Shows the window; with --demo chooses "Demo dialer" (the remembered
    // port stays as it was), then opens the file asked for.
    void start();

private:
    // Says once that the program crashed last time, naming the record.
    void tellOfCrash();

    StartOptions options_;
    Configuration config_;
    QtSerialLine serial_;
    DemoDialer dialer_;
    RoutedLine line_{serial_, dialer_.line()};
    SettingsPortStore store_;
    std::unique_ptr<QSettings> settings_;
    ui::FileDialogs paths_;
    ui::QtMessageBoxes boxes_;
    history::HistoryStore history_;
    history::TransferLog transfers_;
    ui::TfHlavny window_;
};

} // namespace tarvel::app
