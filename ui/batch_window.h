#pragma once
// Program many dialers: a plan's rows sent one dialer each on every chosen
// port at once. A row per lane (port, row, site, progress, result) above a
// table of the plan's rows and their state; the installer can skip a row,
// try one again and stop. At the end it offers the report and the sheets.

#include "batch/batch_run.h"
#include "batch/lane_traces.h"
#include "batch/plan.h"
#include "batch/qt/lane_driver.h"
#include "ports/port_entry.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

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

    // Keeps the sent rows there; none: nothing is kept.
    void setHistory(history::TransferLog* log) { log_ = log; }

    // Reads and checks the plan; false, with the problems shown, when it cannot be run.
    bool loadPlan(const QString& path);
    // Starts a lane on each port; false when nothing could start.
    bool start(const std::vector<std::string>& ports);
    bool running() const;

    // Writes the report, and one PDF sheet per programmed dialer; false on failure.
    bool saveReport(const QString& path) const;
    bool writeSheets(const QString& folder) const;

    QTableWidget* lanes() const { return lanes_; }
    QTableWidget* rows() const { return rows_; }
    QListWidget* portList() const { return portList_; }
    QLabel* summary() const { return summary_; }
    QPushButton* button(const char* name) const;

public slots:
    void stop();
    void skipChosen();
    void retryChosen();

signals:
    // Every lane has ended.
    void finished();

private:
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
    void saveProgress(const std::string& text);
    std::string keepInHistory(const batch::LaneJob& job, const batch::RowEnd& end);

    // Each lane's traces go to the history beside the rows they sent.
    void keepTrace(const std::string& id, const std::string& trace);

    struct LaneParts {
        std::unique_ptr<SerialLine> line;
        std::unique_ptr<TracedLine> traced; // over `line`, under `driver`
        std::unique_ptr<batch::LaneDriver> driver;
    };

    LineFactory lineFor_;
    std::vector<PortEntry> ports_;
    history::TransferLog* log_ = nullptr;
    std::optional<batch::Plan> plan_;
    std::vector<Configuration> configs_;
    std::unique_ptr<batch::BatchRun> run_;
    batch::LaneTraces traces_; // before the lanes, which record into it
    std::vector<LaneParts> laneParts_;
    bool progressLost_ = false;
    QString folder_; // last chosen in a file dialog of this window

    QLabel* planLabel_ = nullptr;
    QListWidget* portList_ = nullptr;
    QTableWidget* lanes_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace tarvel::ui
