#pragma once
// The form for keyboard users and assistive technology: every field is named
// as a person would say it, its label (with its unit) then its group and its
// pages, e.g. "1. Num., Ph. num. for SMS, 2nd input"; every group and page by
// its caption without the padding blanks; and Tab walks the groups in reading
// order.

#include "model/field_catalogue.h"

#include <QString>

namespace tarvel::ui {

struct FormWidgets;

// The spoken name of a field.
QString spokenName(const FieldSpec& field);

// Names the form's fields and pages and sets the Tab order of the form.
void prepareForKeyboardAndAssistiveTechnology(const FormWidgets& form);

} // namespace tarvel::ui
