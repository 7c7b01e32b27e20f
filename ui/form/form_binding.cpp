/*
 * Ties each editor of the form to the configuration field of the same id, in both directions. A
 * user's edit arrives as a signal, goes through edit() and its route, and ends in setText() or
 * setChecked(). What the configuration reports comes back through the observer to show() or
 * showEnabled(). The configuration is held by reference and still used in the destructor, so it
 * must outlive the binding.
 */
#include "ui/form/form_binding.h"

#include "model/input_rules.h"
#include "ui/form/field_widgets.h"
#include "ui/form/number_field.h"
#include "ui/form/text_bytes.h"

namespace tarvel::ui {

FormBinding::FormBinding(Configuration& config, const FormWidgets& widgets, EditRoute route)
    : config_(config), route_(std::move(route)), editors_(widgets.fields) {
    for (FieldId id = 0; id < editors_.size(); ++id) {
        QWidget* editor = editors_[id];
        // The inner lambda refers to this call's text, so a route has to run it before it returns.
        auto write = [this, id](const QString& text) {
            edit(id, [&] { config_.setText(id, toBytes(text)); });
        };
        if (auto* field = qobject_cast<TextField*>(editor)) {
            QObject::connect(field, &QLineEdit::textEdited, field, write);
            // An object code is a number: leaving it after an edit shows its four digits.
            if (catalogue::spec(id).kind == FieldKind::FourDigitCode)
                connections_.push_back(
                    QObject::connect(field, &QLineEdit::editingFinished, field, [this, id, field] {
                        if (!field->isModified())
                            return; // only passed through: a value from a file stays as it is
                        // Writes only when completing the code changes it, so a code that is
                        // already complete sends no further edit through the route.
                        const std::string code = rules::completeObjectCode(config_.text(id));
                        if (code != config_.text(id))
                            edit(id, [&] { config_.setText(id, code); });
                    }));
        } else if (auto* memo = qobject_cast<SmsMemo*>(editor))
            QObject::connect(memo, &SmsMemo::edited, memo, write);
        else if (auto* number = qobject_cast<NumberField*>(editor))
            QObject::connect(number, &NumberField::edited, number, write);
        else if (auto* radio = qobject_cast<PairRadio*>(editor))
            QObject::connect(radio, &PairRadio::chosen, radio,
                             [this, id] { edit(id, [&] { config_.setChecked(id, true); }); });
        show(id);
        showEnabled(id);
    }
    // Another code page shows every value's bytes as other characters.
    connections_.push_back(
        QObject::connect(&TextCodePage::instance(), &TextCodePage::changed, [this] {
            for (FieldId id = 0; id < editors_.size(); ++id)
                show(id);
        }));
    observer_ = config_.addObserver([this](FieldId id, Configuration::Change change) {
        if (change == Configuration::Change::Value)
            show(id);
        else
            showEnabled(id);
    });
}

FormBinding::~FormBinding() {
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    config_.removeObserver(observer_);
}

void FormBinding::edit(FieldId id, const std::function<void()>& write) {
    if (route_)
        route_(id, write);
    else
        write();
}

// The cast picks the editor's type, and a null editor matches none and is passed over. A radio
// takes isChecked() instead of the text.
void FormBinding::show(FieldId id) {
    QWidget* editor = editors_[id];
    const QString text = fromBytes(config_.text(id));
    if (auto* field = qobject_cast<TextField*>(editor))
        field->showText(text);
    else if (auto* memo = qobject_cast<SmsMemo*>(editor))
        memo->showText(text);
    else if (auto* number = qobject_cast<NumberField*>(editor))
        number->showText(text);
    else if (auto* radio = qobject_cast<PairRadio*>(editor))
        radio->setChecked(config_.isChecked(id));
}

// Fields outside a number list keep the enabled state the builder gave them, so a hidden one among
// them stays disabled.
void FormBinding::showEnabled(FieldId id) {
    if (catalogue::spec(id).numberList)
        editors_[id]->setEnabled(config_.isEnabled(id));
}

} // namespace tarvel::ui
