/*
 * Wires the main window to its line, settings, history and message boxes, then runs the opening
 * steps. The constructor only builds and connects the pieces; start() shows the window, puts up
 * the notices and questions, and after them chooses the demo dialer and opens the requested file.
 * Settings come before history, because the history folder is looked up in them.
 */
#include "app/program.h"
#include "app/crash_notice.h"
#include "ui/window/port_selector.h"
#include "ui/window/recovery_commands.h"

#include "history/qt/history_place.h"
#include "history/qt/window_settings.h"
#include "platform/program_place.h"
#include "ports/qt/serial_ports.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>

namespace tarvel::app {
namespace {

// Asks the system anew at each call, so the window can refresh its list through the function it is
// given. The demo entry goes last and leaves the serial ports' positions alone.
std::vector<PortEntry> portList(bool demo) {
    std::vector<PortEntry> ports = systemSerialPorts();
    if (demo)
        ports.push_back(demoPortEntry());
    return ports;
}

} // namespace

std::unique_ptr<QSettings> programSettings(const QString& iniPath) {
    // A named file is read as INI on every platform; an empty path means the user's usual
    // settings.
    if (!iniPath.isEmpty())
        return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    return history::windowSettings();
}

// Members are built in the order the class declares them, whatever the order here: settings_ must
// stay declared before history_, and window_ after everything it is handed.
Program::Program(const StartOptions& options)
    : options_(options), store_(options.settings), // empty: the system's place
      settings_(programSettings(options.settings)), history_(history::historyFolder(*settings_)),
      transfers_(history_, history::currentMoment),
      window_(
          {config_,
           line_,
           store_,
           portList(options.demo),
           paths_,
           boxes_,
           settings_.get(),
           [demo = options.demo] { return portList(demo); },
           true,
           {},
           history::dataFolder() / "recovery",
           options.demo ? std::vector<std::string>{kDemoPortName} : std::vector<std::string>{}}) {
    history_.removeLeftovers(); // what a crash of an earlier run left
    window_.setHistory(&transfers_);
}

void Program::tellOfCrash() {
    // Asking already marks the record as told, so a second call would find nothing to say.
    const auto record = crashRecordToTell(crashFolder(), *settings_);
    if (!record)
        return;
    boxes_.information(
        &window_, window_.windowTitle(),
        QCoreApplication::translate("tarvel::app::Program",
                                    "The program stopped unexpectedly the last time it ran. A "
                                    "record of it was kept on this computer, in %1. Nothing was "
                                    "sent anywhere; a support report includes the record.")
            .arg(QDir::toNativeSeparators(QString::fromStdU16String(record->u16string()))));
}

void Program::start() {
    // Shown first, since the boxes that follow take the window as their parent.
    window_.show();
    if (history::portableDataInProfile())
        boxes_.information(
            &window_, window_.windowTitle(),
            QCoreApplication::translate("tarvel::app::Program",
                                        "The folder %1 beside this copy's programs cannot be "
                                        "written. The history and the site library are kept in "
                                        "your profile, in %2.")
                .arg(QDir::toNativeSeparators(
                         QString::fromStdU16String(platform::portablePlace()->data.u16string())),
                     QString::fromStdU16String(history::dataFolder().u16string())));
    tellOfCrash();
    window_.recovery().offerRecoveredForms();
    window_.askTechnicianAtFirstStart();
    if (options_.demo) {
        QComboBox* ports = window_.comboPort();
        // By the name the entry keeps: the box shows it in the window's language.
        const auto& listed = static_cast<ui::PortSelector*>(ports)->ports();
        // The position in the list serves as the box's index: with two serial ports ahead of it,
        // the demo dialer is number 2. If it is not listed, the selection stays as it was.
        const auto demo = std::find_if(listed.begin(), listed.end(),
                                       [](const PortEntry& p) { return p.name == kDemoPortName; });
        if (demo != listed.end())
            ports->setCurrentIndex(static_cast<int>(demo - listed.begin()));
    }
    if (!options_.file.isEmpty())
        window_.openFile(options_.file);
}

} // namespace tarvel::app
