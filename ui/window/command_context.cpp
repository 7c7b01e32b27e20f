#include "ui/window/command_context.h"

#include "link/serial_line.h"
#include "ui/dialogs/error_box.h"

#include <exception>

namespace tarvel::ui {

void CommandContext::guarded(const std::function<void()>& command) const {
    try {
        command();
    } catch (const LinkError& error) {
        showCommandError(parts.boxes, &window, QString::fromStdString(error.what()),
                         QString::fromStdString(error.hint()));
    } catch (const std::exception& error) {
        showCommandError(parts.boxes, &window, QString::fromStdString(error.what()));
    }
}

} // namespace tarvel::ui
