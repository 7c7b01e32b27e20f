/*
 * Shows the library's sites in a table and lets the installer search, open, rename, duplicate,
 * delete, restore, merge, update and export them. refresh() is the centre: it lists the library,
 * sorts it into listed_, works out each site's template state into states_ and fills the table, so
 * one row number stands for the same site in all three. Filters only hide rows; the actions read
 * the chosen rows back through chosenRows() and turn them into file paths before they change
 * anything. Opening, creating and updating from a template are handed on as signals, while the
 * other changes go straight to the library and are followed by a new listing. A folder watch
 * brings in changes made elsewhere, held back while a step started through asStep() is running.
 */
#include "ui/sites_window.h"

#include "files/configuration_file.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "office/office_reports.h"
#include "sites/conflict_copies.h"
#include "sites/qt/site_order.h"
#include "sites/qt/site_transfers.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/merge_versions_dialog.h"
#include "ui/dialogs/screen_room.h"
#include "ui/export_path.h"
#include "ui/form/form_texts.h"
#include "ui/form/text_bytes.h"
#include "ui/last_changed.h"
#include "ui/sites_window_watch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvel::ui {
namespace {

namespace fs = std::filesystem;

constexpr int kFileRole = Qt::UserRole;

// Goes through UTF-16, so that letters outside the system's narrow code page survive. The result
// is also what the signals carry as the site's path, not only what is displayed.
QString shownPath(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// A time that does not parse as an ISO date is shown as it was stored instead of being dropped.
// The check has three outcomes: not verified adds nothing, a result of "passed" adds ", verified",
// and every other result adds ", check failed".
QString lastTransferText(const history::SnapshotInfo& info) {
    const QDateTime local =
        QDateTime::fromString(QString::fromStdString(info.time.local), Qt::ISODate);
    const QString time = local.isValid() ? local.toString("yyyy-MM-dd HH:mm")
                                         : QString::fromStdString(info.time.local);
    const QString direction = info.direction == history::Direction::Read ? SitesWindow::tr("read")
                                                                         : SitesWindow::tr("sent");
    const QString check = !info.verified                  ? QString()
                          : info.verifyResult == "passed" ? SitesWindow::tr(", verified")
                                                          : SitesWindow::tr(", check failed");
    return time + QLatin1Char(' ') + direction + check;
}

// "Jana Nováková" with her computer and the time in the tooltip; empty for a
// file saved before saves were signed.
QString savedByTip(const sites::SiteInfo& info) {
    if (info.technician.empty())
        return {};
    // The stored time is turned into local time for display. One that cannot be parsed leaves the
    // time blank but keeps the computer's name.
    const QDateTime saved = QDateTime::fromString(QString::fromStdString(info.saved), Qt::ISODate);
    return SitesWindow::tr("Saved on %1, %2")
        .arg(QString::fromStdString(info.computer),
             saved.isValid() ? saved.toLocalTime().toString("yyyy-MM-dd HH:mm") : QString());
}

// Trims the name before testing it, so an entry of spaces alone counts as Cancel. Callers
// therefore get either a name with some visible text or nullopt, and need no check for an empty
// one.
std::optional<QString> askNameInDialog(QWidget* parent, const QString& title,
                                       const QString& proposed) {
    bool ok = false;
    const QString name = QInputDialog::getText(parent, title, SitesWindow::tr("Name of the site:"),
                                               QLineEdit::Normal, proposed, &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return std::nullopt;
    return name;
}

bool askQuestion(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QString(), question) == QMessageBox::Yes;
}

// No state at all gives an empty cell, which differs from NotInLibrary, where the site does name a
// template.
QString stateText(const std::optional<sites::TemplateState>& state) {
    if (!state)
        return {};
    switch (*state) {
    case sites::TemplateState::Current:
        return SitesWindow::tr("yes");
    case sites::TemplateState::TemplateChanged:
        return SitesWindow::tr("template changed");
    case sites::TemplateState::SiteDiffers:
        return SitesWindow::tr("site differs");
    case sites::TemplateState::NotInLibrary:
        return SitesWindow::tr("template not in the library");
    }
    return {};
}

QString stateHint(sites::TemplateState state) {
    switch (state) {
    case sites::TemplateState::Current:
        return SitesWindow::tr(
            "The site holds the values of its template, as it is in the library");
    case sites::TemplateState::TemplateChanged:
        return SitesWindow::tr("The template was changed since it was applied to the site");
    case sites::TemplateState::SiteDiffers:
        return SitesWindow::tr("A field the template sets holds another value in the site (a row "
                               "left out when it was applied, or a later change)");
    case sites::TemplateState::NotInLibrary:
        return SitesWindow::tr("The library holds no template of that name (it was applied from a "
                               "file, or removed since)");
    }
    return {};
}

} // namespace

// `history` may be null: refresh() then leaves the last transfers empty and exportShown() reports
// without snapshots. The table is not filled here but on the first showEvent(). makeActions() has
// to run before updateButtons(), and before any refresh(), because both look for the buttons in
// buttons_.
SitesWindow::SitesWindow(sites::SiteLibrary& library, const history::HistoryStore* history,
                         MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), library_(library), history_(history), boxes_(boxes),
      askName_(askNameInDialog), confirm_(askQuestion), askExportPath_(askExportPathInDialog),
      runMerge_([](MergeVersionsDialog& dialog) { return dialog.exec() == QDialog::Accepted; }),
      search_(new QLineEdit(this)), technicianFilter_(new QComboBox(this)),
      deleted_(new QCheckBox(tr("Show &deleted sites"), this)),
      onlyChanged_(new QCheckBox(tr("Only sites whose template &changed"), this)),
      table_(new QTableWidget(this)), sortLanguage_(sites::preferredLanguage()),
      watch_(new SitesWindowWatch(this)) {
    setObjectName("sitesWindow");
    setWindowTitle(tr("Sites - %1").arg(applicationTitle()));
    resize(900, 460);
    setUpFilters();
    setUpTable();
    layOut(makeActions());
    updateButtons();
    connect(watch_, &SitesWindowWatch::changed, this, &SitesWindow::libraryChanged);
}

void SitesWindow::setUpFilters() {
    search_->setObjectName("sitesSearch");
    search_->setPlaceholderText(tr("Search: name, customer, address, notes ..."));
    search_->setAccessibleName(tr("Search the sites"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, &SitesWindow::applySearch);

    technicianFilter_->setObjectName("sitesTechnicianFilter");
    technicianFilter_->setAccessibleName(tr("Show the sites a technician saved last"));
    technicianFilter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    technicianFilter_->addItem(tr("All technicians"));
    // Connected after the first entry is added: adding to an empty combo box changes its current
    // index, which would otherwise run applySearch() before the table is set up. That first entry
    // stays at index 0, which applySearch() and offerTechnicians() take to mean no filter.
    connect(technicianFilter_, &QComboBox::currentIndexChanged, this, &SitesWindow::applySearch);

    deleted_->setObjectName("sitesShowDeleted");
    connect(deleted_, &QCheckBox::toggled, this, &SitesWindow::refresh);
    onlyChanged_->setObjectName("sitesOnlyChanged");
    onlyChanged_->setToolTip(tr("The sites whose template was changed since it was applied to "
                                "them, or where a field the template sets holds another value"));
    connect(onlyChanged_, &QCheckBox::toggled, this, &SitesWindow::applySearch);
}

void SitesWindow::setUpTable() {
    table_->setObjectName("sitesList");
    table_->setAccessibleName(tr("Sites"));
    table_->setColumnCount(ColumnCount);
    // The labels must stand in the order of the column constants, as must the cells in fillRow().
    // Sorting by a click on the header is left off: rows moved by the table itself would no longer
    // match listed_ and states_.
    table_->setHorizontalHeaderLabels({tr("Name"), tr("Customer"), tr("Address"), tr("Template"),
                                       tr("In line with it"), tr("Saved by"), tr("Last transfer")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several sites may be chosen, to update them from their templates.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &SitesWindow::updateButtons);
    // A deleted site has to be restored before it can be opened, so a double click does nothing in
    // that view, just as the Open button is disabled there.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!deleted_->isChecked())
            openChosen();
    });
}

// Returns a layout without a parent; layOut() adds it to the window's layout, which then owns it.
// The buttons belong to the window from the start.
QHBoxLayout* SitesWindow::makeActions() {
    auto* actions = new QHBoxLayout;
    // Puts the button into buttons_ as well, which places it under updateButtons(). The object
    // name is the key by which button() and updateButtons() recognise it, so a name changed here
    // must be changed there too. An unrecognised name falls into the last branch there and is
    // enabled for exactly one chosen site.
    auto addButton = [&](const QString& text, const char* name, auto slot) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        actions->addWidget(button);
        buttons_.push_back(button);
    };
    addButton(tr("&New site from the form..."), "sitesNew", [this] { emit newSiteRequested(); });
    addButton(tr("&Open"), "sitesOpen", &SitesWindow::openChosen);
    addButton(tr("&Rename..."), "sitesRename", &SitesWindow::renameChosen);
    addButton(tr("D&uplicate..."), "sitesDuplicate", &SitesWindow::duplicateChosen);
    addButton(tr("De&lete"), "sitesDelete", &SitesWindow::deleteOrRestoreChosen);
    addButton(tr("Update from &template..."), "sitesUpdate",
              &SitesWindow::updateChosenFromTemplate);
    addButton(tr("&Merge versions..."), "sitesMerge", &SitesWindow::mergeChosenVersions);
    // Made without addButton(), and so kept out of buttons_: export works on the rows shown, not
    // on the chosen ones, and stays available with nothing selected. The same holds for Close.
    auto* exportButton = new QPushButton(tr("E&xport..."), this);
    exportButton->setObjectName("sitesExport");
    exportButton->setToolTip(tr("The sites shown, as a table for the office (CSV or Excel)"));
    connect(exportButton, &QPushButton::clicked, this, &SitesWindow::exportShown);
    actions->addWidget(exportButton);
    actions->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("sitesClose");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    actions->addWidget(close);

    return actions;
}

void SitesWindow::layOut(QHBoxLayout* actions) {
    auto* top = new QHBoxLayout;
    top->addWidget(search_, 1);
    top->addWidget(technicianFilter_);
    top->addWidget(onlyChanged_);
    top->addWidget(deleted_);
    auto* place = new QLabel(tr("Library: %1").arg(shownPath(library_.folder())), this);
    place->setObjectName("sitesPlace");
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_);
    layout->addWidget(place);
    layout->addLayout(actions);
}

// Null for a name not in buttons_, which includes the export and close buttons.
QPushButton* SitesWindow::button(const char* name) const {
    for (QPushButton* b : buttons_)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

// Relies on the box's toggled signal to list the sites again. Asking for the state it already has
// sends no signal and so causes no new listing.
void SitesWindow::showDeleted(bool deleted) {
    deleted_->setChecked(deleted);
}

void SitesWindow::showOnlyChangedTemplates(bool only) {
    onlyChanged_->setChecked(only);
}

void SitesWindow::setSortLanguage(const QLocale& language) {
    sortLanguage_ = language;
    refresh();
}

// Lists anew at each showing, because the folders are not followed while the window is hidden. The
// placement on the screen is done only the first time, so a position the installer chose later is
// kept.
void SitesWindow::showEvent(QShowEvent* event) {
    refresh();
    followLibrary();
    if (!placed_) {
        placed_ = true;
        placeWholeOnScreen(*this);
    }
    QWidget::showEvent(event);
}

void SitesWindow::hideEvent(QHideEvent* event) {
    watch_->stop();
    QWidget::hideEvent(event);
}

void SitesWindow::followLibrary() {
    watch_->watch({library_.folder(), library_.templatesFolder(), library_.deletedFolder()});
}

QStringList SitesWindow::followedFolders() const {
    return watch_->watched();
}

// A refresh replaces listed_, and a running step may hold an iterator into it while its dialog is
// open, so the change is only noted and asStep() catches up afterwards. A hidden window skips it,
// since showEvent() lists again anyway.
void SitesWindow::libraryChanged() {
    if (stepRunning_)
        changedMeanwhile_ = true;
    else if (isVisible())
        refresh();
}

// Runs `step` with refreshes from the folder watch held back, then does one refresh for however
// many changes arrived. A refresh() made by the step itself clears changedMeanwhile_, so the
// step's own changes, if already reported by then, do not cause a second listing.
void SitesWindow::asStep(const std::function<void()>& step) {
    stepRunning_ = true;
    changedMeanwhile_ = false;
    try {
        step();
    } catch (...) {
        // Without this reset an exception would leave the window believing a step still runs, and
        // later changes in the folders would never be shown.
        stepRunning_ = false;
        throw;
    }
    stepRunning_ = false;
    if (changedMeanwhile_)
        libraryChanged();
}

// `row` must be a row of the current listing. A site without a template state compares unequal to
// both values and so is not updatable; neither is one whose template is missing from the library,
// as there is nothing to update it from.
bool SitesWindow::updatable(int row) const {
    const auto& state = states_[static_cast<std::size_t>(row)];
    return state == sites::TemplateState::TemplateChanged ||
           state == sites::TemplateState::SiteDiffers;
}

void SitesWindow::refresh() {
    changedMeanwhile_ = false; // listed as it is now
    // Taken before listed_ is replaced, because the chosen rows can be turned into files only
    // through the old list.
    const auto kept = chosenFiles();
    const int scrolled = table_->verticalScrollBar()->value();
    const bool deleted = deleted_->isChecked();
    auto listing = deleted ? library_.listDeleted() : library_.list();
    // Sorted before it is stored, as the order of listed_ is the order of the rows.
    sites::sortForPeople(listing.sites, sortLanguage_);
    const auto templates = library_.templates();
    std::map<QString, history::SnapshotInfo> last;
    if (history_)
        last = sites::lastTransfers(history_->list().snapshots);
    listed_ = listing.sites;
    states_.clear();
    table_->clearContents();
    table_->setRowCount(static_cast<int>(listed_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const sites::SiteEntry& site = listed_[static_cast<std::size_t>(row)];
        // One state is added for each row, in row order, which is what lets updatable() look it up
        // by row number.
        states_.push_back(sites::SiteLibrary::templateState(site, templates));
        // The transfers are looked up by the comparable form of the path, not by the path as
        // shown. The pointer passed on points into `last`, so fillRow() may read it but must not
        // keep it.
        const auto transfer = last.find(sites::comparablePath(site.file));
        fillRow(row, site, states_.back(), transfer == last.end() ? nullptr : &transfer->second);
    }
    // Sized to every site, not only those the search showed before: rows
    // keep their hidden state across a new listing.
    for (int row = 0; row < table_->rowCount(); ++row)
        table_->setRowHidden(row, false);
    for (int column = 0; column < ColumnCount - 1; ++column)
        table_->resizeColumnToContents(column);
    // The technicians come first, since applySearch() reads the filter's current entry, and that
    // may fall back to all technicians here.
    offerTechnicians();
    applySearch();
    // The selection is kept by row number, and a row may now hold another site: with one site
    // added above it, the site of row 2 stands in row 3. Choosing again by file puts that right.
    // With nothing chosen before, a site that applySearch() has just chosen is left alone.
    if (!kept.empty())
        choose(kept);
    table_->verticalScrollBar()->setValue(scrolled);
    // A folder made since (the first site, the first deletion) is followed too.
    if (isVisible())
        followLibrary();
    // The listing's warnings appear as the table's tooltip, one to a line; a listing without
    // warnings clears those of the one before.
    QStringList warnings;
    for (const Message& w : listing.warnings)
        warnings << messageText(w);
    const QString problems = warnings.join(QLatin1Char('\n'));
    table_->setToolTip(problems);
    // Only the caption changes between the two views. The object name stays "sitesDelete", so
    // lookups by name work in both.
    button("sitesDelete")->setText(deleted ? tr("Re&store") : tr("De&lete"));
    updateButtons();
}

void SitesWindow::fillRow(int row, const sites::SiteEntry& site,
                          const std::optional<sites::TemplateState>& state,
                          const history::SnapshotInfo* lastTransfer) {
    // The version count includes the site's own file: two conflict copies show as 3 versions. `%n`
    // is filled by tr() from the number, `%1` by arg() with the name.
    const QString cells[ColumnCount] = {
        site.conflictCopies.empty()
            ? QString::fromStdString(site.info.name)
            : tr("%1 (%n version(s))", nullptr, static_cast<int>(site.conflictCopies.size() + 1))
                  .arg(QString::fromStdString(site.info.name)),
        QString::fromStdString(site.info.customer),
        QString::fromStdString(site.info.address),
        QString::fromStdString(site.info.templateName),
        stateText(state),
        QString::fromStdString(site.info.technician),
        lastTransfer ? lastTransferText(*lastTransfer) : QString()};
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        table_->setItem(row, column, item);
    }
    // The items must already be in the table here, as item() returns null for an empty cell. The
    // notes have no column of their own and are shown as the tooltip of the address.
    table_->item(row, Name)->setData(kFileRole, shownPath(site.file));
    table_->item(row, Name)->setToolTip(shownPath(site.file));
    if (!site.info.notes.empty())
        table_->item(row, Address)->setToolTip(QString::fromStdString(site.info.notes));
    table_->item(row, SavedBy)->setToolTip(savedByTip(site.info));
    if (state && *state != sites::TemplateState::Current)
        table_->item(row, InLine)->setForeground(QColor(0xB0, 0x40, 0x00));
    if (state)
        table_->item(row, InLine)->setToolTip(stateHint(*state));
}

void SitesWindow::offerTechnicians() {
    QStringList technicians;
    for (const sites::SiteEntry& site : listed_)
        if (!site.info.technician.empty())
            technicians << QString::fromStdString(site.info.technician);
    technicians.removeDuplicates();
    technicians.sort(Qt::CaseInsensitive);
    // The chosen name is remembered as text, because its index may change with the new list. The
    // first entry counts as no name.
    const QString chosen =
        technicianFilter_->currentIndex() == 0 ? QString() : technicianFilter_->currentText();
    // Removing and adding entries moves the current index, and each move would run applySearch()
    // on a half-built list. refresh() calls applySearch() itself once the list is complete.
    const QSignalBlocker quiet(technicianFilter_);
    while (technicianFilter_->count() > 1)
        technicianFilter_->removeItem(1);
    technicianFilter_->addItems(technicians);
    // The 1 added skips the entry for all technicians. With two names and the second chosen,
    // indexOf() gives 1 and index 2 is set; a name no longer listed gives -1, which becomes 0 and
    // lifts the filter.
    technicianFilter_->setCurrentIndex(static_cast<int>(technicians.indexOf(chosen)) + 1);
}

// Hides every row that fails one of the three filters: template state, technician and search text.
// It works on the sites already listed and does not read the library again. Search results are
// matched to rows by file path, since names may occur twice.
void SitesWindow::applySearch() {
    const auto found = sites::SiteLibrary::search(listed_, search_->text().toStdString());
    const bool onlyChanged = onlyChanged_->isChecked();
    const bool anyTechnician = technicianFilter_->currentIndex() == 0;
    const std::string technician = technicianFilter_->currentText().toStdString();
    for (int row = 0; row < table_->rowCount(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        const fs::path& file = listed_[at].file;
        const bool shown = (!onlyChanged || updatable(row)) &&
                           (anyTechnician || listed_[at].info.technician == technician) &&
                           std::ranges::any_of(found, [&](const sites::SiteEntry& site) {
                               return site.file == file;
                           });
        table_->setRowHidden(row, !shown);
    }
    // A search down to one site chooses it, so that Open and the rest act on
    // what the installer found.
    std::vector<int> shown;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (!table_->isRowHidden(row))
            shown.push_back(row);
    // Chooses only when the search text is not blank and no visible row is chosen, so it never
    // replaces the installer's own choice. choose() updates the buttons itself, hence the early
    // return.
    if (!search_->text().trimmed().isEmpty() && shown.size() == 1 && chosenRows().empty()) {
        choose(listed_[static_cast<std::size_t>(shown.front())].file);
        return;
    }
    updateButtons();
}

// A row hidden by a filter can still be selected in the table, so hidden rows are left out;
// otherwise Delete or Update could act on a site the installer does not see. The rows are sorted
// because the selection gives them in no useful order.
std::vector<int> SitesWindow::chosenRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        if (!table_->isRowHidden(index.row()))
            rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

// Gives a file only when exactly one visible row is chosen; with none or several it is nullopt,
// and actions meant for a single site do nothing.
std::optional<fs::path> SitesWindow::chosen() const {
    const auto rows = chosenRows();
    if (rows.size() != 1)
        return std::nullopt;
    return listed_[static_cast<std::size_t>(rows.front())].file;
}

std::vector<fs::path> SitesWindow::chosenFiles() const {
    std::vector<fs::path> files;
    for (const int row : chosenRows())
        files.push_back(listed_[static_cast<std::size_t>(row)].file);
    return files;
}

bool SitesWindow::choose(const fs::path& file) {
    return choose(std::vector<fs::path>{file});
}

// Replaces the whole selection by the rows of `files`. Files not listed are passed over, but the
// result is then false: of two files with one gone, the other is still selected. An empty list
// clears the selection and also returns false.
bool SitesWindow::choose(const std::vector<fs::path>& files) {
    QItemSelection rows;
    std::size_t found = 0;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (std::ranges::find(files, listed_[static_cast<std::size_t>(row)].file) != files.end()) {
            rows.select(table_->model()->index(row, 0),
                        table_->model()->index(row, ColumnCount - 1));
            ++found;
        }
    table_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
    // Called directly as well, because the table sends no signal when the selection stays the
    // same, though hidden rows or the view may have changed.
    updateButtons();
    return found == files.size() && found > 0;
}

// Among deleted sites only the delete button, then captioned Restore, can be enabled. Update
// accepts several sites and needs just one of them updatable: with three chosen and one out of
// line, Update is enabled while Open is not. Merge tests for exactly one row before it takes the
// first, so the list is never empty there.
void SitesWindow::updateButtons() {
    const auto site = chosen();
    const bool deleted = deleted_->isChecked();
    const auto rows = chosenRows();
    const bool anyChanged = std::ranges::any_of(rows, [&](int row) { return updatable(row); });
    for (QPushButton* b : buttons_) {
        const QString name = b->objectName();
        if (name == QLatin1String("sitesNew"))
            b->setEnabled(!deleted);
        else if (name == QLatin1String("sitesDelete"))
            b->setEnabled(site.has_value());
        else if (name == QLatin1String("sitesUpdate"))
            b->setEnabled(anyChanged && !deleted);
        else if (name == QLatin1String("sitesMerge"))
            b->setEnabled(!deleted && rows.size() == 1 &&
                          !listed_[static_cast<std::size_t>(rows.front())].conflictCopies.empty());
        else
            b->setEnabled(site.has_value() && !deleted);
    }
}

// The frame for the actions on a single site. `step` gets the file and returns the one to choose
// afterwards, or nullopt to leave the choice to refresh(). A FileError is shown and the list is
// still refreshed, since the failure may mean that the library differs from what is listed.
void SitesWindow::withChosen(const std::function<std::optional<fs::path>(const fs::path&)>& step) {
    const auto site = chosen();
    if (!site)
        return;
    asStep([&] {
        std::optional<fs::path> next;
        try {
            next = step(*site);
        } catch (const FileError& e) {
            showCommandError(boxes_, this, e);
        }
        refresh();
        if (next)
            choose(*next);
    });
}

void SitesWindow::openChosen() {
    const auto site = chosen();
    if (site)
        emit openRequested(shownPath(*site));
}

void SitesWindow::renameChosen() {
    withChosen([this](const fs::path& site) -> std::optional<fs::path> {
        // The lookup succeeds because the file was taken from listed_ just before, and the
        // iterator stays valid while the dialog is open because asStep() holds back the watch's
        // refreshes.
        const auto entry = std::ranges::find(listed_, site, &sites::SiteEntry::file);
        const auto name =
            askName_(this, tr("Rename site"), QString::fromStdString(entry->info.name));
        if (!name)
            return site;
        // The library's returned path is what withChosen() chooses next, so the selection follows
        // the site even if its file got another name.
        return library_.rename(site, name->toStdString());
    });
}

void SitesWindow::duplicateChosen() {
    withChosen([this](const fs::path& site) -> std::optional<fs::path> {
        const auto entry = std::ranges::find(listed_, site, &sites::SiteEntry::file);
        const auto name = askName_(this, tr("Duplicate site"),
                                   tr("%1 (copy)").arg(QString::fromStdString(entry->info.name)));
        if (!name)
            return site;
        return library_.duplicate(site, name->toStdString());
    });
}

void SitesWindow::deleteOrRestoreChosen() {
    withChosen([this](const fs::path& site) -> std::optional<fs::path> {
        const auto entry = std::ranges::find(listed_, site, &sites::SiteEntry::file);
        if (deleted_->isChecked()) {
            library_.restore(site);
            // A restored site leaves the list of deleted ones, so there is no file to choose
            // afterwards. The same goes for a deletion below, while a declined question returns
            // the site and keeps it chosen.
            return std::nullopt;
        }
        if (!confirm_(this, tr("Delete the site %1? It goes into the library's deleted folder, "
                               "from where it can be restored.")
                                .arg(QString::fromStdString(entry->info.name))))
            return site;
        // The site as listed: one changed since is left for a second look.
        library_.remove(site, entry->version);
        return std::nullopt;
    });
}

// Only asks for the update through a signal, and does so once for all the sites. With three
// chosen, one of them in line with its template, two paths are sent; with none to update, nothing
// is sent.
void SitesWindow::updateChosenFromTemplate() {
    // Only the chosen sites an update changes; the others are in line, or
    // their template is not in the library.
    QStringList paths;
    for (const int row : chosenRows())
        if (updatable(row))
            paths << shownPath(listed_[static_cast<std::size_t>(row)].file);
    if (!paths.isEmpty() && !deleted_->isChecked())
        emit templateUpdateRequested(paths);
}

} // namespace tarvel::ui

namespace tarvel::ui {

void SitesWindow::exportShown() {
    // In Documents, as the other file dialogs start, never the working folder.
    const auto path = askExportPath_(this, QDir(startFolder()).filePath(tr("sites.csv")));
    if (!path)
        return;
    // Gathered after the file dialog has closed, so that the report matches the table even if the
    // list was refreshed while the dialog was open. The rows keep the table's order, and the
    // selection plays no part.
    std::vector<sites::SiteEntry> shown;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (!table_->isRowHidden(row))
            shown.push_back(listed_[static_cast<std::size_t>(row)]);
    try {
        const std::vector<history::SnapshotInfo> snapshots =
            history_ ? history_->list().snapshots : std::vector<history::SnapshotInfo>();
        office::writeTable(office::sitesReport(library_, shown, snapshots, {}), toPath(*path));
    } catch (const FileError& e) {
        showCommandError(boxes_, this, e);
    } catch (const office::UnknownFormat&) {
        boxes_.warning(this, windowTitle(), tr("A report is written as a .csv or an .xlsx file."));
    }
}

} // namespace tarvel::ui

namespace tarvel::ui {

void SitesWindow::mergeChosenVersions() {
    const auto rows = chosenRows();
    if (rows.size() != 1 || deleted_->isChecked())
        return;
    const sites::SiteEntry& entry = listed_[static_cast<std::size_t>(rows.front())];
    // Both are copies, because `entry` refers into listed_, which a refresh replaces if the
    // folders change while a preview is open.
    const fs::path chosenFile = entry.file;
    const std::vector<fs::path> copies = entry.conflictCopies;
    // Every other version, one after the other, each compared with the site
    // as the merges before it left it; Cancel leaves it and those after it.
    for (std::size_t n = 0; n < copies.size(); ++n) {
        // Steps are counted from 1 for the dialog: with two copies, the first is step 1 of 2. If
        // the second is cancelled, the merge of the first stands.
        const MergeVersionsDialog::Step step{static_cast<int>(n + 1),
                                             static_cast<int>(copies.size())};
        if (!mergeVersion(chosenFile, copies[n], step))
            break;
    }
    refresh();
    choose(chosenFile);
}

// Returns true only when the copy was merged. Cancel, a site changed meanwhile and a file error
// all return false, which ends the loop in mergeChosenVersions().
bool SitesWindow::mergeVersion(const fs::path& file, const fs::path& copyFile,
                               MergeVersionsDialog::Step step) {
    // Who saved it, and when on a line of its own (the header keeps narrow).
    const auto savedBy = [](const sites::SiteInfo& info, const fs::path& path) {
        const QString when = LastChanged::localTime(info.saved);
        return (info.technician.empty() ? shownPath(path.filename())
                                        : tr("saved by %1 on %2")
                                              .arg(QString::fromStdString(info.technician),
                                                   QString::fromStdString(info.computer))) +
               "\n" + when;
    };
    const auto version = [&](const sites::SiteFile& side,
                             const std::vector<FieldDifference>& differing) {
        MergeVersionsDialog::Version shown{savedBy(side.info(), side.path()), {}};
        // One entry for each difference, in the same order as `differing`, so that the entries of
        // both versions match the list of fields given to the dialog.
        for (const FieldDifference& d : differing)
            shown.changed << LastChanged::of(side.changes(), side.info(), d.field);
        return shown;
    };
    try {
        // Both files are read afresh for each merge, not taken from listed_. That is how the
        // second comparison sees what the first merge wrote to the site.
        sites::SiteFile site = sites::SiteFile::open(file, library_.legacyCodePage());
        const sites::SiteFile copy = sites::SiteFile::open(copyFile, library_.legacyCodePage());
        const auto differing = differences(site.configuration(), copy.configuration());
        MergeVersionsDialog preview(QString::fromStdString(site.info().name),
                                    version(site, differing), version(copy, differing), differing,
                                    step, this);
        if (!runMerge_(preview))
            return false;
        sites::mergeConflictCopy(library_, site, copy, preview.taken(), history::currentAuthor(),
                                 history::currentMoment().utc);
        return true;
    } catch (const sites::SiteChanged&) {
        boxes_.warning(this, windowTitle(),
                       tr("The site was changed by another program while the preview was open, "
                          "so nothing was merged; both versions are kept. Merge again to see "
                          "the differences as they are now."));
    } catch (const FileError& e) {
        showCommandError(boxes_, this, e);
    }
    return false;
}

} // namespace tarvel::ui
