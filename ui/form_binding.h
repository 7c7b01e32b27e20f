#pragma once
// Keeps the form's editors and the configuration in step: every value and
// enabled flag the configuration reports is shown in the field's editor, and
// every edit the user makes is written through the configuration's write
// operation. Values shown are never written back, so a value that Open or Read
// brought in stays byte for byte what it was until the user edits it.

#include "model/configuration.h"
#include "ui/form_builder.h"

namespace tarvel::ui {

class FormBinding {
public:
    FormBinding(Configuration& config, const FormWidgets& widgets);
    ~FormBinding();
    FormBinding(const FormBinding&) = delete;
    FormBinding& operator=(const FormBinding&) = delete;

private:
    void show(FieldId id);
    void showEnabled(FieldId id);

    Configuration& config_;
    std::vector<QWidget*> editors_;
    Configuration::ObserverId observer_;
};

} // namespace tarvel::ui
