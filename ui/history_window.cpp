/*
 * Shows the history of transfers as a table that can be filtered, and lets the user open, compare,
 * send again, save, delete or annotate a snapshot and export the rows shown. refresh() takes a
 * whole listing from the store into HistoryModel, and HistoryFilter stands between that model and
 * the view, so a row number of the view has to be mapped before it is used on the model. The
 * buttons work by snapshot id: withChosen() reads the chosen entry from the store again, runs the
 * action and shows a FileError. Opening, comparing and sending only emit signals.
 */
#include "ui/history_window.h"

#include "files/configuration_file.h"
#include "history/snapshot_id.h"
#include "office/office_reports.h"
#include "text/names.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/screen_room.h"
#include "ui/export_path.h"
#include "ui/form/form_texts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <string_view>

namespace tarvel::ui {
namespace {

using history::SnapshotInfo;
using history::SnapshotTable;

// The role under which data() gives a row's snapshot id; it passes through the filter, so a view
// row needs no mapping to find its id.
constexpr int kIdRole = Qt::UserRole;

// The names in the snapshots, each once, sorted; the filter keeps its choice
// (or shows everything when no snapshot names it any more).
void fillNameFilter(QComboBox* filter, QStringList names) {
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    // Entry 0 stands for all names and is remembered as an empty choice, whatever its caption says
    // in the current language.
    const QString chosen = filter->currentIndex() == 0 ? QString() : filter->currentText();
    // Emptying and refilling the box would otherwise run applyFilter() for each passing choice;
    // refresh() calls it once at the end.
    const QSignalBlocker quiet(filter);
    while (filter->count() > 1)
        filter->removeItem(1);
    filter->addItems(names);
    // indexOf() gives -1 for a name that is gone, which becomes entry 0. With the names A and B, a
    // chosen B is found at 1 and selected as entry 2.
    filter->setCurrentIndex(static_cast<int>(names.indexOf(chosen)) + 1);
}

// Goes through UTF-16, so the result does not depend on the system's narrow encoding.
QString shownPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "2026-12-20 13:01:30" from the stored local time, which keeps its offset.
QString shownTime(std::string_view localText) {
    const QString text = fromUtf8(localText);
    // The offset in the text is parsed along with the time and nothing is converted:
    // "2026-12-20T13:01:30+01:00" shows 13:01:30 on a computer in any time zone. A text that does
    // not parse is shown as it is stored.
    const QDateTime local = QDateTime::fromString(text, Qt::ISODate);
    return local.isValid() ? local.toString("yyyy-MM-dd HH:mm:ss") : text;
}

QString shownDirection(history::Direction direction, bool beforeSend) {
    // Comes before the direction, so a snapshot taken ahead of a send is told apart from an
    // ordinary read.
    if (beforeSend)
        return HistoryWindow::tr("Read, before a send");
    return direction == history::Direction::Read ? HistoryWindow::tr("Read")
                                                 : HistoryWindow::tr("Sent");
}

QString shownCheck(bool verified, std::string_view result) {
    // Without a check the result text is ignored and the cell stays empty.
    if (!verified)
        return {};
    if (result == "passed")
        return HistoryWindow::tr("verified");
    if (result == "differs")
        return HistoryWindow::tr("holds other values");
    if (result == "not confirmed")
        return HistoryWindow::tr("not confirmed");
    // Any other result counts as a failed check; the cell's tooltip shows the stored result text
    // itself.
    return HistoryWindow::tr("check failed");
}

// Only Yes counts; closing the box is a no.
bool askQuestion(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QString(), question) == QMessageBox::Yes;
}

} // namespace

// The listed snapshots as rows of a compact table; each cell's text is made
// when it is asked for.
class HistoryModel final : public QAbstractTableModel {
public:
    using SetNote = std::function<void(const std::string& id, const QString& note)>;

    // The callback writes a note to the store; the model itself knows nothing of files.
    HistoryModel(SetNote setNote, QObject* parent)
        : QAbstractTableModel(parent), setNote_(std::move(setNote)) {}

    // The reset makes the filter and the view drop their rows and the selection, so a caller that
    // wants to keep the selection must note its id first.
    void reset(SnapshotTable snapshots) {
        beginResetModel();
        snapshots_ = std::move(snapshots);
        endResetModel();
    }
    const SnapshotTable& snapshots() const { return snapshots_; }
    const SnapshotTable::Row& at(int row) const {
        return snapshots_.row(static_cast<std::size_t>(row));
    }
    std::string_view text(SnapshotTable::TextId id) const { return snapshots_.text(id); }
    SnapshotInfo info(int row) const { return snapshots_.info(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: a valid parent is a cell, and cells have no rows below them.
        return parent.isValid() ? 0 : static_cast<int>(snapshots_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : HistoryWindow::ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case HistoryWindow::Time:
            return HistoryWindow::tr("Time");
        case HistoryWindow::Direction:
            return HistoryWindow::tr("Direction");
        case HistoryWindow::Port:
            return HistoryWindow::tr("Port");
        case HistoryWindow::File:
            return HistoryWindow::tr("File");
        case HistoryWindow::Site:
            return HistoryWindow::tr("Site");
        case HistoryWindow::Verified:
            return HistoryWindow::tr("Check");
        case HistoryWindow::Technician:
            return HistoryWindow::tr("Technician");
        case HistoryWindow::Note:
            return HistoryWindow::tr("Note");
        }
        return {};
    }

    // Serves the view, the note editor and the filter's search alike, so what a cell shows can
    // also be found. The row is the model's, not the view's.
    QString text(int row, int column) const {
        const SnapshotTable::Row& info = at(row);
        switch (column) {
        case HistoryWindow::Time:
            return shownTime(text(info.local));
        case HistoryWindow::Direction:
            return shownDirection(info.direction, info.beforeSend);
        case HistoryWindow::Port:
            return portText(std::string(text(info.port)));
        case HistoryWindow::File:
            // Only the file's name fits the cell; the tooltip holds the whole path, and the filter
            // searches that too.
            return QFileInfo(QDir::toNativeSeparators(fromUtf8(text(info.sourceFile)))).fileName();
        case HistoryWindow::Site:
            return fromUtf8(text(info.site));
        case HistoryWindow::Verified:
            return shownCheck(info.verified, text(info.verifyResult));
        case HistoryWindow::Technician:
            return fromUtf8(text(info.technician));
        case HistoryWindow::Note:
            return fromUtf8(text(info.note));
        }
        return {};
    }

    QString toolTip(int row, int column) const {
        const SnapshotTable::Row& info = at(row);
        switch (column) {
        case HistoryWindow::Time:
            return HistoryWindow::tr("UTC %1, id %2")
                .arg(fromUtf8(history::utcText(info.utc)), fromUtf8(info.id.text()));
        case HistoryWindow::File:
            // The whole path with the system's separators.
            return QDir::toNativeSeparators(fromUtf8(text(info.sourceFile)));
        case HistoryWindow::Verified:
            return fromUtf8(text(info.verifyResult));
        case HistoryWindow::Technician:
            // Without a computer's name there is nothing to add, and an empty text shows no
            // tooltip.
            return text(info.computer).empty()
                       ? QString()
                       : HistoryWindow::tr("on %1").arg(fromUtf8(text(info.computer)));
        case HistoryWindow::Note:
            return HistoryWindow::tr("Double-click to write a note");
        }
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        // The same text as shown, so that the editor of a note opens with the present note in it.
        case Qt::EditRole:
            return text(index.row(), index.column());
        case Qt::ToolTipRole:
            return toolTip(index.row(), index.column());
        case kIdRole:
            return fromUtf8(at(index.row()).id.text());
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        return index.column() == HistoryWindow::Note ? flags | Qt::ItemIsEditable : flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || index.column() != HistoryWindow::Note)
            return false;
        const auto row = static_cast<std::size_t>(index.row());
        const QString note = value.toString();
        // Leaving the editor without a change counts as done and writes nothing to the store.
        if (note == fromUtf8(snapshots_.text(snapshots_.row(row).note)))
            return true;
        // The store comes first, then the table. The callback deals with a FileError itself and
        // does not report it here; the refresh it queues then replaces the text set below by what
        // the store holds.
        setNote_(snapshots_.row(row).id.text(), note);
        snapshots_.setNote(row, note.toStdString());
        emit dataChanged(index, index);
        return true;
    }

private:
    SetNote setNote_;
    SnapshotTable snapshots_;
};

// Lets through the snapshots of the chosen site and technician whose cells'
// texts or tooltips hold the filter's text.
class HistoryFilter final : public QSortFilterProxyModel {
public:
    explicit HistoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

    // No site or technician means no restriction by it. Setting the wishes makes the filter judge
    // every row again.
    void setWanted(QString text, std::optional<std::string> site,
                   std::optional<std::string> technician) {
        text_ = std::move(text);
        // The key may come out empty for a text that is not; filterAcceptsRow() then leaves the
        // search by keys out.
        wantedKey_ = text::searchKey(text_.trimmed().toStdString());
        site_ = std::move(site);
        technician_ = std::move(technician);
        invalidateFilter();
    }
    // Before a new listing: its texts are numbered anew.
    void forgetKeys() { keys_.clear(); }

protected:
    // Goes from cheap to costly: first the exact site and technician, then the cells' texts and
    // tooltips without regard to case, and last the search keys. The row is already one of the
    // source model, so it is used unmapped.
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        // Holds because setUpTable() gives this filter a HistoryModel as its source.
        const auto* model = static_cast<const HistoryModel*>(sourceModel());
        const SnapshotTable::Row& info = model->at(row);
        if ((site_ && model->text(info.site) != *site_) ||
            (technician_ && model->text(info.technician) != *technician_))
            return false;
        if (text_.isEmpty())
            return true;
        for (int column = 0; column < HistoryWindow::ColumnCount; ++column)
            if (model->text(row, column).contains(text_, Qt::CaseInsensitive) ||
                model->toolTip(row, column).contains(text_, Qt::CaseInsensitive))
                return true;
        // The names an installer types without their accents ("posta" for
        // "Pošta Ôčová"), each name's key made once per filter text.
        if (wantedKey_.empty())
            return false;
        // The time and the port are left out here; they are matched only through their cells
        // above.
        for (const SnapshotTable::TextId id :
             {info.site, info.sourceFile, info.technician, info.computer, info.note})
            if (text::keyContains(keyOf(*model, id), wantedKey_))
                return true;
        return false;
    }

private:
    // Makes a text's key on first use and keeps it through later filter texts until forgetKeys(),
    // so rows that share a text id share the work. The reference lasts only until the next call,
    // which may grow the vector.
    const std::string& keyOf(const HistoryModel& model, SnapshotTable::TextId id) const {
        if (keys_.size() <= id)
            keys_.resize(id + 1);
        if (!keys_[id])
            keys_[id] = text::searchKey(model.text(id));
        return *keys_[id];
    }

    QString text_;
    std::string wantedKey_;
    // The search keys of the table's texts, by their id.
    mutable std::vector<std::optional<std::string>> keys_;
    // Empty lets every site through, including snapshots that name none.
    std::optional<std::string> site_;
    std::optional<std::string> technician_;
};

HistoryWindow::HistoryWindow(history::HistoryStore& store, PathProvider& paths, MessageBoxes& boxes,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), paths_(paths), boxes_(boxes),
      confirm_(askQuestion), askExportPath_(askExportPathInDialog), filter_(new QLineEdit(this)),
      siteFilter_(new QComboBox(this)), technicianFilter_(new QComboBox(this)),
      model_(new HistoryModel(
          [this](const std::string& id, const QString& note) {
              try {
                  store_.setNote(id, note.toStdString());
              } catch (const FileError& e) {
                  showCommandError(boxes_, this, e);
                  // Queued, because this runs inside the model's setData(): a refresh right here
                  // would replace the table while setData() still goes on to use its row number.
                  QMetaObject::invokeMethod(this, &HistoryWindow::refresh, Qt::QueuedConnection);
              }
          },
          this)),
      shown_(new HistoryFilter(this)), table_(new QTableView(this)), skipped_(new QLabel(this)) {
    setObjectName("historyWindow");
    setWindowTitle(tr("History of transfers"));
    resize(760, 420);

    setUpFilters();
    // Has to come before updateButtons(), which asks the table's selection model, and that exists
    // only once the table has its model.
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
    // The list is empty until the window is first shown, so the buttons that need a snapshot start
    // disabled.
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
    // Added before the connection below: the first entry moves the current index from -1 to 0, and
    // applyFilter() would then ask for a selection model the table does not have yet.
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
    shown_->setSourceModel(model_);
    table_->setModel(shown_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // One fixed height for all rows, so that the view need not measure each of a long history's
    // rows.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Connected after setModel(), which gives the table a new selection model.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryWindow::updateButtons);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click on a note starts editing it, so it must not open the snapshot as well.
        if (index.column() != Note)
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
    auto* exportButton = new QPushButton(tr("E&xport..."), this);
    exportButton->setObjectName("historyExport");
    exportButton->setToolTip(tr("The transfers shown, as a table for the office (CSV or Excel)"));
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportShown);
    actions->addWidget(exportButton);
    actions->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("historyClose");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    actions->addWidget(close);
    return actions;
}

// Searches only the buttons that act on the chosen snapshot; the names of Export and Close give
// null.
QPushButton* HistoryWindow::button(const char* name) const {
    for (QPushButton* b : buttons_)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

// Reads like "sent 2026-12-20 13:01:30 on" and the port. A snapshot read before a send is called
// "read" here.
QString HistoryWindow::captionOf(const SnapshotInfo& info) {
    const QString direction = info.direction == history::Direction::Read ? tr("read") : tr("sent");
    return tr("%1 %2 on %3").arg(direction, shownTime(info.time.local), portText(info.port));
}

void HistoryWindow::showEvent(QShowEvent* event) {
    refresh();
    // Placed only once, so a window the user has moved stays where it is when shown again, while
    // the list is loaded anew each time.
    if (!placed_) {
        placed_ = true;
        placeWholeOnScreen(*this);
    }
    QWidget::showEvent(event);
}

HistoryWindow::~HistoryWindow() = default;

QAbstractItemModel* HistoryWindow::snapshots() const {
    return model_;
}

// Counts every listed snapshot, hidden ones included; shownRows() counts those the filter lets
// through.
int HistoryWindow::rowCount() const {
    return model_->rowCount();
}

QString HistoryWindow::cellText(int row, int column) const {
    return model_->text(row, column);
}

QString HistoryWindow::cellToolTip(int row, int column) const {
    return model_->toolTip(row, column);
}

bool HistoryWindow::rowShown(int row) const {
    // mapFromSource() gives an invalid index for a row the filter holds back.
    return shown_->mapFromSource(model_->index(row, 0)).isValid();
}

int HistoryWindow::shownRows() const {
    return shown_->rowCount();
}

void HistoryWindow::refresh() {
    // Noted before the reset below clears the selection.
    const auto kept = chosenId();
    auto listing = store_.listTable();
    // Both choices are filled while the listing still holds its table, which is moved into the
    // model afterwards.
    fillSiteFilter(listing.snapshots);
    fillTechnicianFilter(listing.snapshots);
    // Must come before the reset: the filter may judge the new rows at once, and old keys would
    // then answer for new texts with the same numbers.
    shown_->forgetKeys();
    model_->reset(std::move(listing.snapshots));
    // The widths of the first rows' texts (the header's precision), not of years of them.
    for (int column = 0; column < Note; ++column)
        table_->resizeColumnToContents(column);

    if (listing.warnings.empty()) {
        skipped_->hide();
    } else {
        QString all;
        // One warning to a line, all of them in the tooltip; the label itself gives only their
        // number.
        for (const Message& warning : listing.warnings)
            all += messageText(warning) + "\n";
        skipped_->setText(tr("%n damaged entr(y/ies) of the history could not be read and "
                             "are not listed.",
                             nullptr, static_cast<int>(listing.warnings.size())));
        skipped_->setToolTip(all.trimmed());
        skipped_->show();
    }
    // The choices were refilled with their signals blocked, so a choice that fell back to all
    // names takes effect only here.
    applyFilter();
    // choose() fails when the snapshot is gone or the filter hides it; nothing is selected then.
    if (!kept || !choose(*kept))
        updateButtons();
}

// Each name once, collected before any becomes a QString: years of snapshots
// name a few thousand sites and a few technicians.
QStringList namesIn(const SnapshotTable& snapshots,
                    SnapshotTable::TextId SnapshotTable::Row::*name) {
    // Indexed by text id, so a name shared by thousands of rows is looked at once. The set then
    // joins equal texts that have different ids.
    std::vector<char> seen(snapshots.textCount(), 0);
    // The views point into the table's own texts, so they hold only while the table is alive and
    // unchanged; the names are copied out before returning.
    std::set<std::string_view> distinct;
    for (const SnapshotTable::Row& row : snapshots.rows())
        if (const SnapshotTable::TextId id = row.*name; !seen[id]) {
            seen[id] = 1;
            // A snapshot without a name adds no choice and is found under the entry for all.
            if (!snapshots.text(id).empty())
                distinct.insert(snapshots.text(id));
        }
    QStringList names;
    names.reserve(static_cast<qsizetype>(distinct.size()));
    for (const std::string_view text : distinct)
        names << fromUtf8(text);
    return names;
}

void HistoryWindow::fillSiteFilter(const SnapshotTable& snapshots) {
    fillNameFilter(siteFilter_, namesIn(snapshots, &SnapshotTable::Row::site));
}

void HistoryWindow::fillTechnicianFilter(const SnapshotTable& snapshots) {
    fillNameFilter(technicianFilter_, namesIn(snapshots, &SnapshotTable::Row::technician));
}

void HistoryWindow::applyFilter() {
    const auto chosenIn = [](const QComboBox* filter) -> std::optional<std::string> {
        // Entry 0, the one for all names, and -1, an empty box, both mean no restriction.
        if (filter->currentIndex() <= 0)
            return std::nullopt;
        return filter->currentText().toStdString();
    };
    shown_->setWanted(filter_->text().trimmed(), chosenIn(siteFilter_),
                      chosenIn(technicianFilter_));
    // The filter may have taken the chosen row out of the view, and the selection with it.
    updateButtons();
}

// Gives the id rather than a row number, since row numbers change with the filter and with each
// listing.
std::optional<std::string> HistoryWindow::chosenId() const {
    const auto rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().data(kIdRole).toString().toStdString();
}

// Selects the snapshot with this id and scrolls to it. Returns false and leaves the selection
// alone when the text is not an id, the listing lacks it, or the filter hides its row.
bool HistoryWindow::choose(const std::string& id) {
    const auto wanted = history::parseSnapshotId(id);
    if (!wanted)
        return false;
    const auto& rows = model_->snapshots().rows();
    const auto found = std::ranges::find(rows, *wanted, &SnapshotTable::Row::id);
    if (found == rows.end())
        return false;
    // The place in rows() is the model's row; the table needs the filter's. With the first two
    // snapshots hidden, model row 5 may be view row 3.
    const QModelIndex row =
        shown_->mapFromSource(model_->index(static_cast<int>(found - rows.begin()), 0));
    if (!row.isValid())
        return false;
    table_->selectRow(row.row());
    table_->scrollTo(row);
    updateButtons();
    return true;
}

void HistoryWindow::updateButtons() {
    const bool chosen = chosenId().has_value();
    for (QPushButton* b : buttons_)
        b->setEnabled(chosen);
}

// Runs a step on the chosen snapshot, or does nothing when none is chosen. A FileError from the
// lookup or from the step itself is shown here, so the steps need no handling of their own; other
// exceptions pass on.
void HistoryWindow::withChosen(const std::function<void(const SnapshotInfo&)>& step) {
    const auto id = chosenId();
    if (!id)
        return;
    try {
        step(store_.info(*id));
    } catch (const FileError& e) {
        showCommandError(boxes_, this, e);
        // The entry may be gone from the store, so the list is brought in line with it.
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
        // Hands over the loaded values instead of a path; a snapshot that cannot be loaded ends in
        // withChosen() and no signal goes out.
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
        // Loaded before the dialog, so that an unreadable snapshot is reported before the user is
        // asked for a path.
        const Configuration config = store_.configuration(info.id);
        // The dialog starts in the folder of the file the snapshot names; without one, the start
        // folder stays as it was.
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
        // The deleted id is no longer found, so nothing is selected afterwards and the buttons go
        // grey.
        refresh();
    });
}

} // namespace tarvel::ui

namespace tarvel::ui {

void HistoryWindow::exportShown() {
    // In Documents, as the other file dialogs start, never the working folder.
    const auto path = askExportPath_(this, QDir(startFolder()).filePath(tr("transfers.csv")));
    if (!path)
        return;
    std::vector<SnapshotInfo> shown;
    shown.reserve(static_cast<std::size_t>(shown_->rowCount()));
    // Walks the rows in the view's order and maps each to the model, so the report holds what the
    // filter lets through, in the order shown.
    for (int row = 0; row < shown_->rowCount(); ++row)
        shown.push_back(model_->info(shown_->mapToSource(shown_->index(row, 0)).row()));
    try {
        // Without a source of sites the report gets an empty list of them.
        office::writeTable(
            office::transfersReport(shown, sites_ ? sites_() : std::vector<sites::SiteEntry>(), {}),
            toPath(*path));
    } catch (const FileError& e) {
        showCommandError(boxes_, this, e);
    } catch (const office::UnknownFormat&) {
        boxes_.warning(this, windowTitle(), tr("A report is written as a .csv or an .xlsx file."));
    }
}

} // namespace tarvel::ui
