#pragma once
// Number fields that block a send. The window names the field under the
// system's message, and offers to mend a hidden one (which the installer
// cannot reach on the form) by setting its nearest allowed value.

#include "link/number_fields.h"
#include "model/configuration.h"

#include <QString>

class QWidget;

namespace tarvel::ui {

class MessageBoxes;

// The system's message with its full stop, then the field's title on a line of its own.
QString numberFieldMessage(const NumberFieldFault& fault);

// For each hidden number field at fault, asks whether to set its nearest
// allowed value (0 for empty) and sets it on Yes.
void offerToMendHiddenNumberFields(MessageBoxes& boxes, QWidget* parent, Configuration& config);

// Mends what the installer allows, then shows the first fault left in the
// error box; true when none is left.
bool numberFieldsReady(MessageBoxes& boxes, QWidget* parent, Configuration& config);

} // namespace tarvel::ui
