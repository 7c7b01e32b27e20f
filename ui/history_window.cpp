#include "ui/history_window.h"

#include "files/configuration_file.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/form/form_texts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvel::ui {
namespace {

using history::SnapshotInfo;

constexpr int kIdRole = Qt::UserRole;
// The site and technician filters' entry for every snapshot.
constexpr int kAllSites = 0;
constexpr int kAllTechnicians = 0;

// The names in the snapshots, each once, sorted; the filter keeps its choice
// (or shows everything when no snapshot names it any more).
void fillNameFilter(QComboBox* filter, QStringList names) {
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    const QString chosen = filter->currentIndex() == 0 ? QString() : filter->currentText();
    const QSignalBlocker quiet(filter);
    while (filter->count() > 1)
        filter->removeItem(1);
    filter->addItems(names);
    filter->setCurrentIndex(static_cast<int>(names.indexOf(chosen)) + 1);
}

QString shownPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "2026-12-20 13:01:30" from the stored local time, which keeps its offset.
QString shownTime(const SnapshotInfo& info) {
    const QDateTime local = QDateTime::fromString(fromUtf8(info.time.local), Qt::ISODate);
    return local.isValid() ? local.toString("yyyy-MM-dd HH:mm:ss") : fromUtf8(info.time.local);
}

QString shownDirection(const SnapshotInfo& info) {
    if (info.beforeSend)
        return HistoryWindow::tr("Read, before a send");
    return info.direction == history::Direction::Read ? HistoryWindow::tr("Read")
                                                      : HistoryWindow::tr("Sent");
}

QString shownCheck(const SnapshotInfo& info) {
    if (!info.verified)
        return {};
    if (info.verifyResult == "passed")
        return HistoryWindow::tr("verified");
    if (info.verifyResult == "differs")
        return HistoryWindow::tr("holds other values");
    if (info.verifyResult == "not confirmed")
        return HistoryWindow::tr("not confirmed");
    return HistoryWindow::tr("check failed");
}

bool askQuestion(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QString(), question) == QMessageBox::Yes;
}

} // namespace

HistoryWindow::HistoryWindow(history::HistoryStore& store, PathProvider& paths, MessageBoxes& boxes,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), paths_(paths), boxes_(boxes),
      confirm_(askQuestion), filter_(new QLineEdit(this)), siteFilter_(new QComboBox(this)),
      technicianFilter_(new QComboBox(this)), table_(new QTableWidget(this)),
      skipped_(new QLabel(this)) {
    setObjectName("historyWindow");
    setWindowTitle(tr("History of transfers"));
    resize(760, 420);

    setUpFilters();
    setUpTable();
    skipped_->setObjectName("historySkipped");
    skipped_->setWordWrap(true);
    skipped_->hide();
    QHBoxLayout* actions = makeButtons();

    auto* filters = new QHBoxLayout;
    filters->addWidget(filter_, 1);
    filters->addWidget(siteFilter_);
    filters->addWidget(technicianFilter_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(table_);
    layout->addWidget(skipped_);
    layout->addLayout(actions);
    updateButtons();
}

// The text filter and the site and technician choices above the list.
void HistoryWindow::setUpFilters() {
    filter_->setObjectName("historyFilter");
    filter_->setPlaceholderText(tr("Filter: port, file name, note, date ..."));
    filter_->setClearButtonEnabled(true);
    // The placeholder is gone once typed in: a screen reader needs a name.
    filter_->setAccessibleName(tr("Filter the snapshots"));
    connect(filter_, &QLineEdit::textChanged, this, &HistoryWindow::applyFilter);

    siteFilter_->setObjectName("historySiteFilter");
    siteFilter_->setAccessibleName(tr("Show the snapshots of the site"));
    siteFilter_->setToolTip(tr("Only the transfers of one site of the library"));
    siteFilter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    siteFilter_->addItem(tr("All sites"));
    connect(siteFilter_, &QComboBox::currentIndexChanged, this, &HistoryWindow::applyFilter);

    technicianFilter_->setObjectName("historyTechnicianFilter");
    technicianFilter_->setAccessibleName(tr("Show the snapshots of the technician"));
    technicianFilter_->setToolTip(tr("Only the transfers one technician made"));
    technicianFilter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    technicianFilter_->addItem(tr("All technicians"));
    connect(technicianFilter_, &QComboBox::currentIndexChanged, this, &HistoryWindow::applyFilter);
}

// The list of snapshots, its note column edited in place.
void HistoryWindow::setUpTable() {
    table_->setObjectName("historyList");
    table_->setAccessibleName(tr("Snapshots, newest first"));
    table_->setColumnCount(ColumnCount);
    table_->setHorizontalHeaderLabels({tr("Time"), tr("Direction"), tr("Port"), tr("File"),
                                       tr("Site"), tr("Check"), tr("Technician"), tr("Note")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::updateButtons);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != Note)
            return;
        const std::string id =
            table_->item(item->row(), Time)->data(kIdRole).toString().toStdString();
        try {
            store_.setNote(id, item->text().toStdString());
        } catch (const FileError& e) {
            showCommandError(boxes_, this, e);
            refresh();
        }
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column != Note)
            openChosen();
    });
}

// The row of buttons below the list.
QHBoxLayout* HistoryWindow::makeButtons() {
    auto* actions = new QHBoxLayout;
    auto addButton = [&](const QString& text, const char* name, void (HistoryWindow::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        actions->addWidget(button);
        buttons_.push_back(button);
    };
    addButton(tr("&Open in the form"), "historyOpen", &HistoryWindow::openChosen);
    addButton(tr("&Compare with the form"), "historyCompare", &HistoryWindow::compareChosen);
    addButton(tr("S&end again..."), "historySend", &HistoryWindow::sendChosen);
    addButton(tr("Save &as..."), "historySaveAs", &HistoryWindow::saveChosenAs);
    addButton(tr("&Delete"), "historyDelete", &HistoryWindow::deleteChosen);
    actions->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("historyClose");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    actions->addWidget(close);
    return actions;
}

QPushButton* HistoryWindow::button(const char* name) const {
    for (QPushButton* b : buttons_)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

QString HistoryWindow::captionOf(const SnapshotInfo& info) {
    const QString direction = info.direction == history::Direction::Read ? tr("read") : tr("sent");
    return tr("%1 %2 on %3").arg(direction, shownTime(info), portText(info.port));
}

void HistoryWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void HistoryWindow::refresh() {
    const auto kept = chosenId();
    const auto listing = store_.list();
    filling_ = true;
    table_->clearContents();
    table_->setRowCount(static_cast<int>(listing.snapshots.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const SnapshotInfo& info = listing.snapshots[static_cast<std::size_t>(row)];
        // The file's name, and in its tooltip its whole path with the system's separators.
        const QString file = QDir::toNativeSeparators(fromUtf8(info.sourceFile));
        const QString cells[ColumnCount] = {shownTime(info),
                                            shownDirection(info),
                                            portText(info.port),
                                            QFileInfo(file).fileName(),
                                            fromUtf8(info.site),
                                            shownCheck(info),
                                            fromUtf8(info.author.technician),
                                            fromUtf8(info.note)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column != Note)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table_->setItem(row, column, item);
        }
        table_->item(row, Time)->setData(kIdRole, fromUtf8(info.id));
        table_->item(row, Time)->setToolTip(
            tr("UTC %1, id %2").arg(fromUtf8(history::utcText(info.time.utc)), fromUtf8(info.id)));
        table_->item(row, File)->setToolTip(file);
        table_->item(row, Verified)->setToolTip(fromUtf8(info.verifyResult));
        if (!info.author.computer.empty())
            table_->item(row, Technician)
                ->setToolTip(tr("on %1").arg(fromUtf8(info.author.computer)));
        table_->item(row, Note)->setToolTip(tr("Double-click to write a note"));
    }
    filling_ = false;
    for (int column = 0; column < Note; ++column)
        table_->resizeColumnToContents(column);

    if (listing.warnings.empty()) {
        skipped_->hide();
    } else {
        QString all;
        for (const Message& warning : listing.warnings)
            all += messageText(warning) + "\n";
        skipped_->setText(tr("%n damaged entr(y/ies) of the history could not be read and "
                             "are not listed.",
                             nullptr, static_cast<int>(listing.warnings.size())));
        skipped_->setToolTip(all.trimmed());
        skipped_->show();
    }
    fillSiteFilter(listing.snapshots);
    fillTechnicianFilter(listing.snapshots);
    applyFilter();
    if (!kept || !choose(*kept))
        updateButtons();
}

void HistoryWindow::fillSiteFilter(const std::vector<SnapshotInfo>& snapshots) {
    QStringList sites;
    for (const SnapshotInfo& info : snapshots)
        if (!info.site.empty())
            sites << fromUtf8(info.site);
    fillNameFilter(siteFilter_, std::move(sites));
}

void HistoryWindow::fillTechnicianFilter(const std::vector<SnapshotInfo>& snapshots) {
    QStringList technicians;
    for (const SnapshotInfo& info : snapshots)
        if (!info.author.technician.empty())
            technicians << fromUtf8(info.author.technician);
    fillNameFilter(technicianFilter_, std::move(technicians));
}

void HistoryWindow::applyFilter() {
    const QString wanted = filter_->text().trimmed();
    const bool anySite = siteFilter_->currentIndex() == kAllSites;
    const QString site = siteFilter_->currentText();
    const bool anyTechnician = technicianFilter_->currentIndex() == kAllTechnicians;
    const QString technician = technicianFilter_->currentText();
    for (int row = 0; row < table_->rowCount(); ++row) {
        if ((!anySite && table_->item(row, Site)->text() != site) ||
            (!anyTechnician && table_->item(row, Technician)->text() != technician)) {
            table_->setRowHidden(row, true);
            continue;
        }
        bool shown = wanted.isEmpty();
        for (int column = 0; column < ColumnCount && !shown; ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            shown = item->text().contains(wanted, Qt::CaseInsensitive) ||
                    item->toolTip().contains(wanted, Qt::CaseInsensitive);
        }
        table_->setRowHidden(row, !shown);
    }
    updateButtons();
}

std::optional<std::string> HistoryWindow::chosenId() const {
    const auto rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty() || table_->isRowHidden(rows.first().row()))
        return std::nullopt;
    return table_->item(rows.first().row(), Time)->data(kIdRole).toString().toStdString();
}

bool HistoryWindow::choose(const std::string& id) {
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, Time)->data(kIdRole).toString().toStdString() == id) {
            table_->selectRow(row);
            updateButtons();
            return true;
        }
    return false;
}

void HistoryWindow::updateButtons() {
    const bool chosen = chosenId().has_value();
    for (QPushButton* b : buttons_)
        b->setEnabled(chosen);
}

void HistoryWindow::withChosen(const std::function<void(const SnapshotInfo&)>& step) {
    const auto id = chosenId();
    if (!id)
        return;
    try {
        step(store_.info(*id));
    } catch (const FileError& e) {
        showCommandError(boxes_, this, e);
        refresh();
    }
}

void HistoryWindow::openChosen() {
    withChosen([this](const SnapshotInfo& info) {
        emit openRequested(shownPath(store_.configurationPath(info.id)), captionOf(info));
    });
}

void HistoryWindow::compareChosen() {
    withChosen([this](const SnapshotInfo& info) {
        emit compareRequested(store_.configuration(info.id), captionOf(info));
    });
}

void HistoryWindow::sendChosen() {
    withChosen([this](const SnapshotInfo& info) {
        emit sendRequested(shownPath(store_.configurationPath(info.id)), captionOf(info),
                           fromUtf8(info.id));
    });
}

void HistoryWindow::saveChosenAs() {
    withChosen([this](const SnapshotInfo& info) {
        const Configuration config = store_.configuration(info.id);
        if (!info.sourceFile.empty())
            paths_.setStart(QFileInfo(fromUtf8(info.sourceFile)).absolutePath());
        const auto path = paths_.savePath(this);
        if (path)
            saveConfiguration(config, toPath(*path));
    });
}

void HistoryWindow::deleteChosen() {
    withChosen([this](const SnapshotInfo& info) {
        if (!confirm_(this, tr("Delete the snapshot %1 from the history?").arg(captionOf(info))))
            return;
        store_.remove(info.id);
        refresh();
    });
}

} // namespace tarvel::ui
