// The main window's commands: Save, Open, Clear and the port change. Each runs
// to its end; an error it does not handle ends it and goes to the error box.

#include "ui/uHlavny.h"

#include "files/configuration_file.h"
#include "link/serial_line.h"
#include "ui/error_box.h"
#include "ui/file_dialogs.h"
#include "ui/number_mend.h"

#include <QComboBox>
#include <QFile>

#include <exception>
#include <filesystem>

namespace tarvel::ui {
namespace {

// On Windows the path goes over as UTF-16, so a name outside the active code page still opens;
// elsewhere it takes the bytes Qt itself uses for file names.
std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

// Handlers are tried in order, so LinkError stands before std::exception to keep its hint. What is
// not a std::exception passes on to the caller.
void TfHlavny::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const LinkError& error) {
        showCommandError(parts_.boxes, this, QString::fromStdString(error.what()),
                         QString::fromStdString(error.hint()));
    } catch (const std::exception& error) {
        showCommandError(parts_.boxes, this, QString::fromStdString(error.what()));
    }
}

std::string TfHlavny::portName() const {
    return comboPort_->currentText().toStdString();
}

void TfHlavny::btnUlozitClick() {
    guarded([this] {
        // A cancelled dialog gives no path, and the command then ends without writing.
        if (const auto path = parts_.paths.savePath(this))
            saveConfiguration(parts_.config, toPath(*path));
    });
}

void TfHlavny::btnOtvoritClick() {
    guarded([this] {
        if (const auto path = parts_.paths.openPath(this)) {
            openConfiguration(parts_.config, toPath(*path));
            // Reached only when openConfiguration returned; if it throws, guarded shows the error
            // and no mending is offered.
            offerToMendHiddenNumberFields(parts_.boxes, this, parts_.config);
        }
    });
}

void TfHlavny::btnVycistitClick() {
    parts_.config.clear();
}

void TfHlavny::Initialize() {
    initializePort(parts_.line, portName());
}

void TfHlavny::comboPortChange(int index) {
    // The name is read inside the guarded call, so a failure there or in changePort reaches the
    // error box.
    guarded([this, index] { changePort(parts_.line, portName(), index, parts_.portStore); });
}

} // namespace tarvel::ui
