#pragma once
// Before a send: the fields whose values the dialer cannot take whole, and
// the question whether to send all the same.

#include "link/record_fit.h"

#include <vector>

class QWidget;

namespace tarvel::ui {

class MessageBoxes;

// True when nothing would be cut, or when the installer answers Yes to the
// question that names each field and what would become of it.
bool sendAnyway(MessageBoxes& boxes, QWidget* parent, const std::vector<FieldNotSentWhole>& fields);

} // namespace tarvel::ui
