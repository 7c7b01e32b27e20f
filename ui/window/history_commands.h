#pragma once
// History...: the History window over the transfers kept, and its requests
// (open, compare, send again) run as the window's own commands.

#include "ui/window/command_context.h"

#include <QObject>

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::ui {

class CompareCommands;
class DocumentCommands;
class HistoryWindow;
class TransferCommands;

class HistoryCommands final : public QObject {
    Q_OBJECT

public:
    // History... stays disabled until a history is given.
    HistoryCommands(const CommandContext& context, DocumentCommands& document,
                    CompareCommands& compare, TransferCommands& transfers);

    // Keeps every completed transfer in `log` and lists it in the History
    // window; none: nothing is kept.
    void setHistory(history::TransferLog* log);
    void showHistory();
    // The history given; none when nothing is kept.
    history::TransferLog* log() const { return log_; }
    // The History window; none before it was first shown.
    HistoryWindow* historyWindow() const { return window_; }

private:
    CommandContext context_;
    DocumentCommands& document_;
    CompareCommands& compare_;
    TransferCommands& transfers_;
    history::TransferLog* log_ = nullptr;
    HistoryWindow* window_ = nullptr;
};

} // namespace tarvel::ui
