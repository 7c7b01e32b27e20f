// Renders the main window with a filled-in configuration to a PNG, offscreen:
//   tarvel-screenshot OUT.png
#include "link/serial_line.h"
#include "model/configuration.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/uHlavny.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

namespace {

// A line that can't be opened: it remembers the device name it is given, so deviceName answers
// consistently, and moves no bytes.
class NoLine final : public tarvel::SerialLine {
public:
    bool isOpen() const override { return false; }
    void close() override {}
    void setDeviceName(const std::string& name) override { name_ = name; }
    std::string deviceName() const override { return name_; }
    // Reports failure by throwing LinkError, since open has no return value to carry it.
    void open() override { throw tarvel::LinkError("no line"); }
    std::size_t write(std::span<const std::uint8_t>) override { return 0; }
    std::size_t read(std::span<std::uint8_t>) override { return 0; }

private:
    std::string name_;
};

// A port store that refuses to open and holds nothing, so the picture doesn't depend on a port
// remembered on this computer and no setting is written.
class NoStore final : public tarvel::PortStore {
public:
    bool open() override { return false; }
    bool has(const std::string&) const override { return false; }
    std::string readString(const std::string&) const override { return {}; }
    std::optional<std::int32_t> readInt(const std::string&) const override { return {}; }
    bool writeString(const std::string&, const std::string&) override { return false; }
    bool writeInt(const std::string&, std::int32_t) override { return false; }
    bool close() override { return false; }
};

// Fills fields of several kinds: numbers with and without a country code, texts from short to
// long, intervals and a checked button.
void fill(tarvel::Configuration& c) {
    const char* numbers[] = {"+421905123456", "0905765432", "+420777111222"};
    for (int n = 1; n <= 3; ++n) {
        c.setText(tarvel::catalogue::fieldName("editTCV", 1, n), numbers[n - 1]);
        // Takes the numbers in reverse, so that this group differs from the one above: n = 1 gives
        // index 2, +420777111222, and n = 3 gives index 0, +421905123456.
        c.setText(tarvel::catalogue::fieldName("editPZS", 1, n), numbers[3 - n]);
        c.setText(tarvel::catalogue::fieldName("editTCZSSMS_", n), numbers[n - 1]);
    }
    c.setText("editPOV1_1", "+421905123456");
    c.setText("editTCPO_1", "0905765432");
    c.setText("editTCPO_2", "+420777111222");
    c.setText("memoSMSV1", "Alarm: front door opened at the warehouse, please check the cameras");
    c.setText("memoSMSV2", "Alarm: window sensor");
    c.setText("memoSMSV3", "Smoke detector");
    c.setText("memoSMSV4", "Panic button pressed");
    c.setText("memoSMSZAP1", "RELAY ON 1234");
    c.setText("memoSMSZAP2", "ARM 1234");
    c.setText("spinINTERVAL", "7");
    c.setText("spinCAS", "12");
    c.setText("spinCASRELE1", "30");
    c.setText("editPCO_1", "+421255667788");
    c.setText("editPCO_2", "0255667789");
    c.setText("editPCO_3", "12AB");
    c.setText("editNastavene", "3A");
    c.setText("editOdstavene", "3B");
    c.setChecked("rbVST3_2", true);
}

} // namespace

int main(int argc, char* argv[]) {
    // Read while QApplication is constructed, so setting it any later would have no effect on the
    // platform used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    // In the user's preferred language (LANGUAGE=sk draws the Slovak window).
    const tarvel::ui::InstalledLanguage language = tarvel::ui::installLanguage({});
    // Counted after QApplication has removed the options it knows itself; exit code 2 marks wrong
    // usage, 1 a picture that couldn't be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvel-screenshot OUT.png\n");
        return 2;
    }
    // The configuration, line, store and dialogs are declared ahead of the window and so outlive
    // it.
    tarvel::Configuration config;
    fill(config);
    NoLine line;
    NoStore store;
    tarvel::ui::FileDialogs paths;
    tarvel::ui::QtMessageBoxes boxes;
    tarvel::ui::TfHlavny window(
        {config,
         line,
         store,
         {{"COM1", "Communications Port", {}},
          {"COM3", "USB Serial Port", tarvel::UsbIdentity{0x0403, 0x6001, ""}}},
         paths,
         boxes});
    window.show();
    // Delivers the events that showing the window has queued, as app.exec() is not called here.
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
