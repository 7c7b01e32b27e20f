#pragma once
// After a read: the values the form could not take exactly as the dialer
// holds them, named field by field in one warning.

#include "link/read_note.h"

#include <vector>

class QWidget;

namespace tarvel::ui {

class MessageBoxes;

// Shows nothing when `notes` is empty.
void reportReadNotes(MessageBoxes& boxes, QWidget* parent, const std::vector<ReadNote>& notes);

} // namespace tarvel::ui
