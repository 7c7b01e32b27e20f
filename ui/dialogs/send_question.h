#pragma once
// Before a send: the values the dialer's answers could not carry back, which
// no send takes, and the fields whose values the dialer cannot take whole,
// with the question whether to send all the same.

#include "link/unreadable_values.h"

#include <vector>

class QWidget;

namespace tarvel::ui {

class MessageBoxes;

// True when no value is refused; otherwise names each refused field (its
// caption) and why in the error box, and the send does not begin.
bool nothingRefused(MessageBoxes& boxes, QWidget* parent,
                    const std::vector<UnreadableValue>& values);

// True when nothing would be cut, or when the installer answers Yes to the
// question that names each field and what would become of it. Refused
// values are left out: nothingRefused() stops them first.
bool sendAnyway(MessageBoxes& boxes, QWidget* parent, const std::vector<UnreadableValue>& values);

} // namespace tarvel::ui
