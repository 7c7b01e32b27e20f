#pragma once
// A field as the installer finds it on the form: its group's caption, its page
// and its label, such as "Ph. num. for SMS, 1st input, 3. Num.".

#include "model/field_catalogue.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tarvel::ui {

QString fieldCaption(FieldId id);

// One caption a line, in the order given.
QString fieldCaptionList(const std::vector<FieldId>& fields);

} // namespace tarvel::ui
