#pragma once
// File > Program many dialers...: the command that opens the batch window
// and keeps it for the run of the program, with the ports as they are listed
// when it first opens and the window's history.

#include "link/port_entry.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tarvel::history {
class TransferLog;
}

namespace tarvel::ui {

class BatchWindow;

class BatchCommand final : public QObject {
    Q_OBJECT

public:
    using ListPorts = std::function<std::vector<PortEntry>()>;
    using History = std::function<history::TransferLog*()>;

    // Puts its action into `menu` before `before`.
    BatchCommand(QWidget* window, QMenu* menu, QAction* before, ListPorts ports, History log);

    QAction* action() const { return action_; }
    // None before it was first shown.
    BatchWindow* batchWindow() const { return batch_; }

public slots:
    void show();

private:
    QWidget* window_;
    QAction* action_;
    ListPorts ports_;
    History log_;
    BatchWindow* batch_ = nullptr;
};

} // namespace tarvel::ui
