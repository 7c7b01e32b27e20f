#pragma once
// Builds the configuration form from the field catalogue: one group box per
// group of the look table at its rectangle, page controls for the pages and
// inner pages, and one editor per field, named after the field, with its
// label, unit and hint. Hidden fields get an editor that is never shown.

#include "model/field_catalogue.h"

#include <QString>

#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace tarvel::ui {

class PageControl;

struct FormWidgets {
    std::vector<QWidget*> fields; // by FieldId: TextField, SmsMemo, NumberField or PairRadio
    std::vector<QGroupBox*> groups;
    std::vector<PageControl*> pageControls; // the groups' and the inner one
};

// Builds the groups as children of `client`, in tab order.
FormWidgets buildForm(QWidget* client);

} // namespace tarvel::ui
