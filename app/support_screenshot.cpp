// The screenshot program's scene of the dialogs an installer shows support,
// over facts and transfers made up for the picture.
#include "app/screenshot.h"
#include "model/field_catalogue.h"
#include "ports/port_problems.h"
#include "ui/dialogs/cable_doctor_dialog.h"
#include "ui/dialogs/support_report_dialog.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

using namespace tarvel;

// A laptop where brltty took one cable and another program holds the other.
doctor::SystemFacts troubledLaptop() {
    // The facts must agree with one another, as they are tied by plain texts: a port names its USB
    // device by `device`, and the device lists the port by name.
    doctor::SystemFacts facts;
    facts.system = doctor::SystemKind::Linux;
    doctor::UsbDevice ch340;
    ch340.device = "1-1";
    ch340.usb = {0x1a86, 0x7523, {}};
    // usbfs is the driver Linux names when a program, not a serial driver, has claimed the device.
    // So this cable has no entry in `ports`, and brltty among the processes below accounts for it.
    ch340.driver = "usbfs";
    doctor::UsbDevice ftdi;
    ftdi.device = "1-2";
    ftdi.usb = {0x0403, 0x6001, "A50285BI"};
    ftdi.driver = "ftdi_sio";
    ftdi.ports = {"ttyUSB0"};
    facts.devices = {ch340, ftdi};
    doctor::PortFacts port;
    port.name = "ttyUSB0";
    port.path = "/dev/ttyUSB0";
    // The same text as `ftdi.device`; with another one the port would belong to no listed cable.
    port.device = "1-2";
    port.holders = {{{4242, "minicom"}}, true, false};
    // A second trouble besides the holder: the port belongs to root and the group dialout, and the
    // user "installer" may not open it.
    port.mayUse = false;
    port.access = DeviceAccess{"root", "dialout", true, false, "installer"};
    // The udev property that tells ModemManager to leave the device alone.
    port.udev["ID_MM_DEVICE_IGNORE"] = "1";
    facts.ports = {port};
    facts.processes = {"brltty"};
    return facts;
}

// After a send that failed on a noisy cable, from a form edited since it was opened.
report::ReportInputs afterFailedSend() {
    report::ReportInputs inputs;
    inputs.made = "2027-01-03T11:42:10";
    inputs.program = {"Programmer for Tarvel 1.0.0", "Qt 6.4.2 (built with 6.4.2)",
                      "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-28-amd64, x86_64"};
    // The same laptop as in the cable doctor's picture, so the port and the USB identity below
    // repeat its ttyUSB0 cable.
    inputs.facts = troubledLaptop();
    inputs.ports = {{"ttyUSB0", "FT232R USB UART", UsbIdentity{0x0403, 0x6001, "A50285BI"}, "FTDI",
                     "/dev/ttyUSB0"}};
    inputs.settings = {{"history folder", "/home/installer/.local/share/tarvel-programmer/history"},
                       {"window/language", "sk"},
                       {"texts/codePage", "windows-1250"}};
    // One log in a single text, its lines joined by the compiler. The same frame goes out at 0.531
    // and again at 1.532, which is the retry the log then counts.
    inputs.transfers = {{"20270103T104055Z", std::nullopt,
                         "[   0.000] open /dev/ttyUSB0\n"
                         "[   0.512] > AA\n"
                         "[   0.530] < 54 41 52 56 45 4C 2D 47 53 4D 20 31 2E 30 06 06\n"
                         "[   0.531] > 20 00 0E 2B 34 32 31 39 30 35 31 32 33 34 35 36 00 00\n"
                         "[   0.531] = record frame 20 00\n"
                         "[   1.532] > 20 00 0E 2B 34 32 31 39 30 35 31 32 33 34 35 36 00 00\n"
                         "[   1.532] = record frame 20 00 again (1 retry)\n"
                         "[  31.020] = failed: The dialer does not confirm record 1 of 294.\n"}};
    // Each field comes with two different texts, since the report is about a form that was edited
    // after it was opened.
    inputs.form =
        report::OpenForm{"/home/installer/sites/Sklad Nitra.tvl",
                         {{*catalogue::find("editTCV1_1"), "+421905123456", "+421911222333"},
                          {*catalogue::find("memoSMSV1"), "Alarm: vchod", "Alarm: predne dvere"}}};
    return inputs;
}

// Shows the widget without running it as a modal dialog, which would wait for a click that never
// comes offscreen. The events are processed before the grab so that the layout is done.
bool save(QWidget& widget, const QString& path) {
    widget.show();
    QApplication::processEvents();
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

namespace tarvel::screenshot {

int supportDialogs(const QStringList& out) {
    // The dialog is given a function that yields the facts, not the facts themselves; here each
    // call gives the same laptop.
    ui::CableDoctorDialog doctor([] { return troubledLaptop(); }, "ttyUSB0");
    doctor.resize(640, 420);
    ui::SupportReportDialog report(afterFailedSend(), {});
    report.description()->setPlainText(
        QString::fromUtf8("Komunikátor v sklade neodpovedá po výmene kábla, Test spojenia zlyhá."));
    report.resize(760, 620);
    // `out` must hold two paths. If the first picture cannot be written, the second is not tried
    // and the exit code is 1.
    return save(doctor, out[0]) && save(report, out[1]) ? 0 : 1;
}

} // namespace tarvel::screenshot
