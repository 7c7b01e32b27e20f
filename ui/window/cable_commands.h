#pragma once
// Dialer > Check the cable...: the cable doctor's dialog for the selector's
// port, also offered when Test connection or a transfer finds no answer.

#include "doctor/system_facts.h"
#include "ui/window/command_context.h"

#include <QObject>

#include <functional>

namespace tarvel::ui {

class CableDoctorDialog;
class PortCommands;

class CableCommands final : public QObject {
    Q_OBJECT

public:
    using Look = std::function<doctor::SystemFacts(const std::string& port)>;

    CableCommands(const CommandContext& context, PortCommands& ports);

    // Where the facts come from; this computer's unless a test or the
    // screenshots give others.
    void lookWith(Look look) { look_ = std::move(look); }
    // The dialog shown last; none before the first.
    CableDoctorDialog* dialog() const { return dialog_; }

public slots:
    // Shows the findings for the selector's port, modal.
    void check();

private:
    CommandContext context_;
    PortCommands& ports_;
    Look look_;
    CableDoctorDialog* dialog_ = nullptr;
};

} // namespace tarvel::ui
