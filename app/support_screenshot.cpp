// The screenshot program's scene of the dialogs an installer shows support,
// over facts and transfers made up for the picture.
#include "app/screenshot.h"
#include "ports/port_problems.h"
#include "ui/dialogs/cable_doctor_dialog.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

namespace {

using namespace tarvel;

// A laptop where brltty took one cable and another program holds the other.
doctor::SystemFacts troubledLaptop() {
    doctor::SystemFacts facts;
    facts.system = doctor::SystemKind::Linux;
    doctor::UsbDevice ch340;
    ch340.device = "1-1";
    ch340.usb = {0x1a86, 0x7523, {}};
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
    port.device = "1-2";
    port.holders = {{{4242, "minicom"}}, true, false};
    port.mayUse = false;
    port.access = DeviceAccess{"root", "dialout", true, false, "installer"};
    port.udev["ID_MM_DEVICE_IGNORE"] = "1";
    facts.ports = {port};
    facts.processes = {"brltty"};
    return facts;
}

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
    ui::CableDoctorDialog doctor([] { return troubledLaptop(); }, "ttyUSB0");
    doctor.resize(640, 420);
    return save(doctor, out[0]) ? 0 : 1;
}

} // namespace tarvel::screenshot
