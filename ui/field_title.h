#pragma once
// How the window names a field in its messages: its label, then the group and
// page it stands on, as the installer sees them ("1. Num." in " Ph. num. for
// SMS ", page "1st input"); a hidden field says so and gives its name.

#include "model/field_catalogue.h"

#include <QString>

namespace tarvel::ui {

QString fieldTitle(FieldId field);

} // namespace tarvel::ui
