#pragma once
// Keeps the form's editors and the configuration in step: every value and
// enabled flag the configuration reports is shown in the field's editor, and
// every edit the user makes is written through the configuration's write
// operation. Values shown are never written back, so a value that Open or Read
// brought in stays byte for byte what it was until the user edits it.

#include "model/configuration.h"
#include "ui/form/form_builder.h"

#include <QMetaObject>

#include <functional>
#include <vector>

namespace tarvel::ui {

class FormBinding {
public:
    // Runs the write of one user edit; the window routes it through its undo stack.
    using EditRoute = std::function<void(FieldId, const std::function<void()>& write)>;

    FormBinding(Configuration& config, const FormWidgets& widgets, EditRoute route = {});
    ~FormBinding();
    FormBinding(const FormBinding&) = delete;
    FormBinding& operator=(const FormBinding&) = delete;

private:
    void show(FieldId id);
    void showEnabled(FieldId id);

    void edit(FieldId id, const std::function<void()>& write);

    Configuration& config_;
    EditRoute route_;
    std::vector<QWidget*> editors_;
    Configuration::ObserverId observer_;
    // Cut when the binding goes: an editor may still lose its focus after it.
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace tarvel::ui
