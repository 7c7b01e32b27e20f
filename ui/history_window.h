#pragma once
// The History window: the snapshots of past reads and sends, newest first,
// with a text filter and filters by site and by technician. It saves a snapshot as a file and
// deletes one itself; opening, comparing and sending again are the main window's, which it asks for
// through its signals.

#include "history/history_store.h"
#include "model/configuration.h"
#include "sites/site_library.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tarvel::ui {

class HistoryFilter;
class HistoryModel;
class MessageBoxes;
class PathProvider;

class HistoryWindow final : public QWidget {
    Q_OBJECT

public:
    // Asks a yes/no question; true for yes. Tests answer in its place.
    using Confirm = std::function<bool(QWidget* parent, const QString& question)>;
    // Asks where to export a report, starting from `proposed`; nothing when
    // cancelled. Tests answer in its place.
    using AskExportPath =
        std::function<std::optional<QString>(QWidget* parent, const QString& proposed)>;

    enum Column { Time, Direction, Port, File, Site, Verified, Technician, Note, ColumnCount };

    HistoryWindow(history::HistoryStore& store, PathProvider& paths, MessageBoxes& boxes,
                  QWidget* parent = nullptr);

    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
    void setAskExportPath(AskExportPath ask) { askExportPath_ = std::move(ask); }
    // The library whose customers the export names; none: no customers.
    void setSites(std::function<std::vector<sites::SiteEntry>()> sites) {
        sites_ = std::move(sites);
    }

    ~HistoryWindow() override;

    // The view shows the snapshots the filters let through; a history of
    // years is one model of them, its texts made as rows are drawn.
    QTableView* table() const { return table_; }
    // Every listed snapshot (newest first), whatever the filters show: a row
    // per snapshot, a column per Column; the Note column takes edits.
    QAbstractItemModel* snapshots() const;
    int rowCount() const;
    // A cell's text and tooltip, of a row of snapshots().
    QString cellText(int row, int column) const;
    QString cellToolTip(int row, int column) const;
    // Whether the filters show that row of snapshots(), and how many they show.
    bool rowShown(int row) const;
    int shownRows() const;
    QLineEdit* filter() const { return filter_; }
    // "All sites", then each site the history names, by name.
    QComboBox* siteFilter() const { return siteFilter_; }
    // "All technicians", then each technician the history names, by name.
    QComboBox* technicianFilter() const { return technicianFilter_; }
    QPushButton* button(const char* name) const;
    // The id of the snapshot of the current row, when one is chosen.
    std::optional<std::string> chosenId() const;
    // Chooses the row of that snapshot; false when it is not listed.
    bool choose(const std::string& id);

    // A caption for a snapshot in messages and undo steps: "read 2026-12-20 13:01:30 on ttyUSB0".
    static QString captionOf(const history::SnapshotInfo& info);

public slots:
    // Lists the store again, keeping the chosen snapshot and the filter.
    void refresh();
    void openChosen();
    void compareChosen();
    void sendChosen();
    void saveChosenAs();
    void deleteChosen();
    // The snapshots the filters show, one row per transfer, as CSV or a workbook.
    void exportShown();

signals:
    // Open the snapshot's configuration file into the form.
    void openRequested(const QString& path, const QString& caption);
    // Compare the form with the snapshot.
    void compareRequested(const Configuration& snapshot, const QString& caption);
    // Send the snapshot's configuration file to the dialer; `id` names it.
    void sendRequested(const QString& path, const QString& caption, const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpFilters();
    void setUpTable();
    QHBoxLayout* makeButtons();
    void applyFilter();
    // Lists the sites of the snapshots in the site filter, keeping the chosen one.
    void fillSiteFilter(const history::SnapshotTable& snapshots);
    void fillTechnicianFilter(const history::SnapshotTable& snapshots);
    void updateButtons();
    // Runs a step on the chosen snapshot; a file error goes to the error box.
    void withChosen(const std::function<void(const history::SnapshotInfo&)>& step);

    history::HistoryStore& store_;
    PathProvider& paths_;
    MessageBoxes& boxes_;
    Confirm confirm_;
    AskExportPath askExportPath_;
    std::function<std::vector<sites::SiteEntry>()> sites_;
    QLineEdit* filter_;
    QComboBox* siteFilter_;
    QComboBox* technicianFilter_;
    HistoryModel* model_;
    HistoryFilter* shown_;
    QTableView* table_;
    QLabel* skipped_;
    std::vector<QPushButton*> buttons_;
    bool placed_ = false;
};

} // namespace tarvel::ui
