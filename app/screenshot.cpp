// The screenshot program: draws one scene of the table below, chosen by the
// name it was started by, to PNG files, offscreen:
//   tarvel-screenshot OUT.png                the main window, a filled-in form
//   tarvel-history-screenshot OUT.png        the History window over snapshots
//   tarvel-batch-screenshot OUT.png          the Batch window in the middle of a run
//   tarvel-sites-screenshot SITES.png APPLY.png  the Sites window, a template's preview
//   tarvel-support-screenshot DOCTOR.png REPORT.png   the cable doctor's dialog, the report's
//   preview
//   tarvel-merge-screenshot MERGE.png COMPARE.png  the merge preview of a site's two versions,
//   Compare with site's list of the merged site
#include "app/screenshot.h"
#include "link/serial_line.h"
#include "model/configuration.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/uHlavny.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

namespace {

using namespace tarvel;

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

namespace tarvel::screenshot {

int mainWindow(const QStringList& out) {
    Configuration config;
    fill(config);
    NoLine line;
    NoStore store;
    ui::FileDialogs paths;
    ui::QtMessageBoxes boxes;
    ui::TfHlavny window({config,
                         line,
                         store,
                         {{"COM1", "Communications Port", {}},
                          {"COM3", "USB Serial Port", UsbIdentity{0x0403, 0x6001, ""}}},
                         paths,
                         boxes});
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(out[0])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out[0]));
        return 1;
    }
    return 0;
}

} // namespace tarvel::screenshot

namespace {

// Every scene, by the name of the program that draws it.
struct Scene {
    const char* program;
    const char* outputs; // as the usage line names them, one word each
    int (*draw)(const QStringList& out);
};

constexpr Scene kScenes[] = {
    {"tarvel-screenshot", "OUT.png", tarvel::screenshot::mainWindow},
    {"tarvel-history-screenshot", "OUT.png", tarvel::screenshot::historyWindow},
    {"tarvel-batch-screenshot", "OUT.png", tarvel::screenshot::batchWindow},
    {"tarvel-sites-screenshot", "SITES.png APPLY.png", tarvel::screenshot::sitesWindow},
    {"tarvel-support-screenshot", "DOCTOR.png REPORT.png", tarvel::screenshot::supportDialogs},
    {"tarvel-merge-screenshot", "MERGE.png COMPARE.png", tarvel::screenshot::mergePreview},
};

// The scene of the name the program was started by; the main window's for
// any other name.
const Scene& sceneOf(const char* argv0) {
    const QString program = QFileInfo(QString::fromLocal8Bit(argv0)).baseName();
    for (const Scene& scene : kScenes)
        if (program == QLatin1String(scene.program))
            return scene;
    return kScenes[0];
}

} // namespace

int main(int argc, char* argv[]) {
    // Offscreen unless told otherwise (QT_QPA_PLATFORM=xcb draws on an X screen).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    // In the user's preferred language (LANGUAGE=sk draws the Slovak window).
    const tarvel::ui::InstalledLanguage language = tarvel::ui::installLanguage({});
    const Scene& scene = sceneOf(argv[0]);
    const QStringList names = QString::fromLatin1(scene.outputs).split(' ');
    if (argc != names.size() + 1) {
        std::fprintf(stderr, "usage: %s %s\n", scene.program, scene.outputs);
        return 2;
    }
    QStringList out;
    for (int i = 1; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return scene.draw(out);
}
