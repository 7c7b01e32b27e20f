#pragma once
// The Sites window: the site library, searchable by name, customer, address
// and notes, with each site's template, whether it is in line with it, and
// its last transfer; it can list only the sites whose template changed since
// it was applied. It renames, duplicates, deletes and restores sites itself;
// opening a site, making one from the form and applying a changed template
// to the chosen sites are the main window's, which it asks for through its
// signals. While shown it follows the library's folders: what another
// program or computer changes there is listed without asking.

#include "history/history_store.h"
#include "sites/site_library.h"
#include "ui/dialogs/merge_versions_dialog.h"

#include <QLocale>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvel::ui {

class MessageBoxes;
class SitesWindowWatch;

class SitesWindow final : public QWidget {
    Q_OBJECT

public:
    // Asks for a name, starting from `proposed`; nothing when cancelled. Tests answer in its place.
    using AskName = std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                                         const QString& proposed)>;
    // Asks a yes/no question; true for yes.
    using Confirm = std::function<bool(QWidget* parent, const QString& question)>;
    // Asks where to export a report, starting from `proposed`; nothing when
    // cancelled. Tests answer in its place.
    using AskExportPath =
        std::function<std::optional<QString>(QWidget* parent, const QString& proposed)>;

    enum Column { Name, Customer, Address, Template, InLine, SavedBy, LastTransfer, ColumnCount };

    // `history`, when given, supplies each site's last transfer.
    SitesWindow(sites::SiteLibrary& library, const history::HistoryStore* history,
                MessageBoxes& boxes, QWidget* parent = nullptr);

    void setAskName(AskName ask) { askName_ = std::move(ask); }
    // The language whose collation orders the names; the system's by default.
    void setSortLanguage(const QLocale& language);
    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
    void setAskExportPath(AskExportPath ask) { askExportPath_ = std::move(ask); }
    // Runs the merge preview; true when the installer merges. Tests answer in its place.
    using RunMerge = std::function<bool(MergeVersionsDialog& dialog)>;
    void setRunMerge(RunMerge run) { runMerge_ = std::move(run); }

    QTableWidget* table() const { return table_; }
    QLineEdit* search() const { return search_; }
    // "All technicians", then each technician who saved a listed site last.
    QComboBox* technicianFilter() const { return technicianFilter_; }
    QPushButton* button(const char* name) const;
    // Shows the deleted sites instead of the library, to restore one.
    void showDeleted(bool deleted);
    // Lists only the sites that an update from their template would change:
    // their template changed since it was applied, or a field it sets differs.
    void showOnlyChangedTemplates(bool only);
    // The file of the chosen site, when exactly one is chosen.
    std::optional<std::filesystem::path> chosen() const;
    // The files of every chosen site shown, in the list's order.
    std::vector<std::filesystem::path> chosenFiles() const;
    // Chooses the row of the site in that file; false when it is not listed.
    bool choose(const std::filesystem::path& file);
    // Chooses these sites' rows (and no other); false when one is not listed.
    bool choose(const std::vector<std::filesystem::path>& files);
    // The folders followed for changes: the library's, its templates' and
    // deleted sites' that exist, while the window is shown; none when hidden.
    QStringList followedFolders() const;

public slots:
    // Lists the library again, keeping the chosen site and the search.
    void refresh();
    void openChosen();
    void renameChosen();
    void duplicateChosen();
    // Deletes (into deleted/, after asking) or, among the deleted, restores.
    void deleteOrRestoreChosen();
    void updateChosenFromTemplate();
    // The sites the search shows, one row per site, as CSV or a workbook.
    void exportShown();
    // Each of the chosen site's other versions (sync services' conflict
    // copies) merged into it through the ticked preview, one after the other
    // until none is left or the installer cancels; each copy goes to deleted/
    // after its merge.
    void mergeChosenVersions();

signals:
    void openRequested(const QString& path);
    // Make a new site from the form.
    void newSiteRequested();
    // Apply each site's template again, with a preview per site.
    void templateUpdateRequested(const QStringList& paths);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One version `copy` merged into the site `file` through its preview
    // (`step` saying which of several it is); false when it was not merged.
    bool mergeVersion(const std::filesystem::path& file, const std::filesystem::path& copy,
                      MergeVersionsDialog::Step step);
    // The search box, the technician filter and the two ticks, wired to the list.
    void setUpFilters();
    // The list's columns and how rows are chosen and opened.
    void setUpTable();
    // The row of buttons under the list.
    QHBoxLayout* makeActions();
    // The filters above the list, the library's folder and the buttons below it.
    void layOut(QHBoxLayout* actions);
    // One site's cells, with its file, notes, saver and template state in tooltips.
    void fillRow(int row, const sites::SiteEntry& site,
                 const std::optional<sites::TemplateState>& state,
                 const history::SnapshotInfo* lastTransfer);
    // The technician filter offers who saved a listed site last, keeping the choice.
    void offerTechnicians();
    void applySearch();
    // Whether an update from its template would change the row's site.
    bool updatable(int row) const;
    void updateButtons();
    // Another program changed the library: listed again, once a step of the
    // window that runs ends.
    void libraryChanged();
    // Runs a step that holds rows of the list while it asks the installer.
    void asStep(const std::function<void()>& step);
    void followLibrary();
    // The chosen rows shown, in the list's order.
    std::vector<int> chosenRows() const;
    // Runs a step on the chosen site and lists the library again, choosing
    // the file the step returns; a file error goes to the error box.
    void withChosen(
        const std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>&
            step);

    sites::SiteLibrary& library_;
    const history::HistoryStore* history_;
    MessageBoxes& boxes_;
    AskName askName_;
    Confirm confirm_;
    AskExportPath askExportPath_;
    RunMerge runMerge_;
    QLineEdit* search_;
    QComboBox* technicianFilter_;
    QCheckBox* deleted_;
    QCheckBox* onlyChanged_;
    QTableWidget* table_;
    std::vector<QPushButton*> buttons_;
    std::vector<sites::SiteEntry> listed_;
    // Each row's state with its template.
    std::vector<std::optional<sites::TemplateState>> states_;
    QLocale sortLanguage_;
    SitesWindowWatch* watch_;
    bool stepRunning_ = false;
    bool changedMeanwhile_ = false;
    bool placed_ = false;
};

} // namespace tarvel::ui
