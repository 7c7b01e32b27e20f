#pragma once
// File > Program many dialers...: opens the batch window and keeps it for the
// run of the program, with the ports the system has (its list follows the
// cables) and the window's history.

#include "ui/window/command_context.h"

#include <QObject>

class QAction;

namespace tarvel::ui {

class BatchWindow;
class HistoryCommands;

class BatchCommands final : public QObject {
    Q_OBJECT

public:
    BatchCommands(const CommandContext& context, HistoryCommands& history);

    QAction* action() const { return action_; }
    // None before it was first shown.
    BatchWindow* batchWindow() const { return window_; }

    void show();

private:
    CommandContext context_;
    HistoryCommands& history_;
    QAction* action_ = nullptr;
    BatchWindow* window_ = nullptr;
};

} // namespace tarvel::ui
