#pragma once
// Program many dialers: a plan's rows sent one dialer each on every chosen
// port at once. The ports listed follow the cables (setPorts), and a port
// path may be typed in. A row per lane (port, row, site, progress, result)
// above a table of the plan's rows and their state; the installer can skip a
// row, try one again and stop. At the end it offers the report and the
// sheets. The run itself is batch::PlanJob's; the window only draws it.

#include "batch/plan_job.h"
#include "batch/qt/lane_driver.h"
#include "ports/port_entry.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QVBoxLayout;

namespace tarvel::history {
class TransferLog;
}

namespace tarvel::ui {

class BatchWindow final : public QWidget {
    Q_OBJECT

public:
    // A line for a port, opened and closed by its lane; it must not pause on close.
    using LineFactory = std::function<std::unique_ptr<SerialLine>(const std::string& port)>;

    enum LaneColumn { LanePort, LaneRow, LaneSite, LaneProgress, LaneResult, LaneColumnCount };
    enum RowColumn { RowNumber, RowSite, RowState, RowVerify, RowPort, RowHistory, RowColumnCount };

    BatchWindow(LineFactory lines, std::vector<PortEntry> ports, QWidget* parent = nullptr);
    ~BatchWindow() override;

    // Keeps the sent rows of plans loaded from now on there; none: nothing is kept.
    void setHistory(history::TransferLog* log) { log_ = log; }

    // Reads and checks the plan, its letters in the window's code page of
    // texts; false, with the problems shown, when it cannot be run.
    bool loadPlan(const QString& path);
    // The ports the system has now; the chosen ones and those typed in stay.
    void setPorts(const std::vector<PortEntry>& ports);
    // A port by its path, as typed: listed and chosen.
    void addTypedPort(const QString& path);
    // Starts a lane on each port; false when nothing could start.
    bool start(const std::vector<std::string>& ports);
    bool running() const;

    // Writes the report, and one PDF sheet per programmed dialer; false on failure.
    bool saveReport(const QString& path) const;
    bool writeSheets(const QString& folder) const;

    QTableWidget* lanes() const { return lanes_; }
    QTableWidget* rows() const { return rows_; }
    QListWidget* portList() const { return portList_; }
    QLineEdit* portPath() const { return portPath_; }
    QLabel* summary() const { return summary_; }
    QPushButton* button(const char* name) const;

public slots:
    void stop();
    void skipChosen();
    void retryChosen();

signals:
    // Every lane has ended.
    void finished();

protected:
    // The first showing opens it whole on the screen, over the main window.
    void showEvent(QShowEvent* event) override;

private:
    // The window's parts, top to bottom.
    QHBoxLayout* planRow();
    QHBoxLayout* portRow();
    void layTables(QVBoxLayout& layout);
    QHBoxLayout* buttonRow();

    void choosePlan();
    // Where the window's file dialogs start: the folder last chosen in them,
    // else the plan's, else Documents.
    QString dialogFolder() const;
    void startChosen();
    void laneChanged(std::size_t lane, const batch::LaneView& view);
    void showRow(std::size_t index);
    void showSummary();
    void laneOver();
    std::optional<std::size_t> chosenRow() const;
    void progressLost();
    // Whether `port` is there now: listed, or a path that exists.
    bool portPresent(const std::string& port) const;
    void addPortItem(const std::string& name, const QString& line, bool checked);

    struct LaneParts {
        std::unique_ptr<SerialLine> line;
        std::unique_ptr<TracedLine> traced; // over `line`, under `driver`
        std::unique_ptr<batch::LaneDriver> driver;
    };

    LineFactory lineFor_;
    std::vector<PortEntry> ports_;
    history::TransferLog* log_ = nullptr;
    std::unique_ptr<batch::PlanJob> job_;
    batch::BatchRun* run_ = nullptr;
    std::vector<LaneParts> laneParts_;
    QString folder_; // last chosen in a file dialog of this window

    QLabel* planLabel_ = nullptr;
    QListWidget* portList_ = nullptr;
    QLineEdit* portPath_ = nullptr;
    QTableWidget* lanes_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QLabel* summary_ = nullptr;
    bool placed_ = false;
};

} // namespace tarvel::ui
