/*
 * Runs a command and shows a std::exception it throws in the error box, so the caller carries on;
 * anything else thrown passes through.
 */
#include "ui/window/command_context.h"

#include "ui/dialogs/error_box.h"

#include <exception>

namespace tarvel::ui {

void CommandContext::guarded(const std::function<void()>& command) const {
    try {
        command();
    } catch (const std::exception& error) {
        showCommandError(parts.boxes, &window, error);
    }
}

} // namespace tarvel::ui
