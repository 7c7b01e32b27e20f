// The main window's commands: Save, Open, Clear and the port change. Each runs
// to its end; an error it does not handle ends it and goes to the error box.

#include "ui/window/uHlavny.h"

#include "files/configuration_file.h"
#include "link/serial_line.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/window/port_selector.h"
#include "ui/window/recent_files.h"

#include <QComboBox>
#include <QFileInfo>

#include <exception>
#include <filesystem>

namespace tarvel::ui {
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
    return static_cast<PortSelector*>(comboPort_)->portToOpen();
}

// To the form's file; a form of no file asks for one.
void TfHlavny::btnUlozitClick() {
    saveForm(false);
}

void TfHlavny::btnOtvoritClick() {
    if (!maySetFormAside())
        return;
    parts_.paths.setStart(document_->path().isEmpty() ? recentFiles().folder() : document_->path());
    if (const auto path = parts_.paths.openPath(this))
        openInto(*path, tr("Open %1").arg(QFileInfo(*path).fileName()), true);
}

// The cleared form belongs to no file, so that Save cannot empty the file it came from.
void TfHlavny::btnVycistitClick() {
    if (!maySetFormAside())
        return;
    undo_->record(tr("Clear"), [this] {
        parts_.config.clear();
        document_->markKept(QString());
    });
}

void TfHlavny::Initialize() {
    initializePort(parts_.line, portName());
}

void TfHlavny::comboPortChange(int index) {
    auto* selector = static_cast<PortSelector*>(comboPort_);
    selector->picked(index);
    const auto& ports = selector->ports();
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < ports.size();
    guarded([&] {
        changePort(parts_.line, portName(), index, parts_.portStore,
                   listed ? ports[static_cast<std::size_t>(index)].usb : std::nullopt);
    });
}

} // namespace tarvel::ui
