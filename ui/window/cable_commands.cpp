/*
 * Connects the menu's cable check to a modal dialog that gets its facts through the replaceable
 * look_ function.
 */
#include "ui/window/cable_commands.h"

#include "ui/dialogs/cable_doctor_dialog.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_commands.h"

#include <QAction>

namespace tarvel::ui {

CableCommands::CableCommands(const CommandContext& context, PortCommands& ports)
    : QObject(&context.window), context_(context), ports_(ports),
      look_([](const std::string& port) { return doctor::systemFacts(port); }) {
    connect(context_.menu.checkCable, &QAction::triggered, this, &CableCommands::check);
}

void CableCommands::check() {
    context_.guarded([this] {
        const std::string port = ports_.portName();
        // The dialog outlives exec() so that dialog() can still return it; the next check deletes
        // it before making its own.
        delete dialog_;
        dialog_ =
            new CableDoctorDialog([this, port] { return look_(port); }, port, &context_.window);
        dialog_->exec();
    });
}

} // namespace tarvel::ui
