/*
 * Runs a plan's rows over several ports at once and draws how they go. loadPlan builds the job and
 * takes run_ from it; start then makes one LaneParts per port, and each driver reports back
 * through laneChanged and, at its end, laneOver. Changes to a plan row arrive by the callback
 * given to the job and are drawn by showRow. The lanes work on run_, so they must be gone before
 * job_ is replaced, and neither a new plan nor a new start is accepted while one of them still
 * runs.
 */
#include "ui/batch_window.h"

#include "files/file_access.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/transfer_log.h"
#include "ports/port_device.h"
#include "sites/qt/sites_place.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/screen_room.h"
#include "ui/form/form_texts.h"
#include "ui/form/text_bytes.h"
#include "ui/sheet.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <set>

namespace tarvel::ui {
namespace {

using namespace batch;
namespace fs = std::filesystem;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A row's result and read-back in the window's language; the progress file
// keeps their English names.
QString resultText(RowResult result) {
    switch (result) {
    case RowResult::Pending:
        return BatchWindow::tr("pending");
    case RowResult::Started:
        return BatchWindow::tr("started");
    case RowResult::Sent:
        return BatchWindow::tr("sent");
    case RowResult::Failed:
        return BatchWindow::tr("failed");
    case RowResult::Skipped:
        return BatchWindow::tr("skipped");
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new result has no text.
    return {};
}

QString verifyText(VerifyResult verify) {
    switch (verify) {
    case VerifyResult::None:
        return {};
    case VerifyResult::Confirmed:
        return BatchWindow::tr("confirmed");
    case VerifyResult::Differs:
        return BatchWindow::tr("differs");
    case VerifyResult::NotConfirmed:
        return BatchWindow::tr("not confirmed");
    }
    return {};
}

// Goes through UTF-16 so that letters outside the system's narrow code page survive on Windows.
fs::path toPath(const QString& path) {
    return fs::path(path.toStdU16String());
}

// Makes the cell on first use, read-only and owned by the table; later calls only change its text.
// The row must already exist in the table.
void setCell(QTableWidget* table, int row, int column, const QString& value) {
    auto* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }
    item->setText(value);
}

// Starts without rows, so callers set the row count before they fill cells. Sorting stays off: a
// row's place in the table serves elsewhere as its index.
QTableWidget* table(QWidget* parent, const QStringList& headers, const char* name) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

BatchWindow::BatchWindow(LineFactory lines, std::vector<PortEntry> ports, QWidget* parent)
    : QWidget(parent, Qt::Window), lineFor_(std::move(lines)), ports_(ports) {
    // Lets a LaneView travel through a queued signal, which needs the type registered.
    qRegisterMetaType<tarvel::batch::LaneView>();
    setObjectName("BatchWindow");
    setWindowTitle(tr("Program many dialers"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(planRow());
    layout->addLayout(portRow());
    layTables(*layout);
    summary_ = new QLabel(this);
    summary_->setObjectName("labelSummary");
    layout->addWidget(summary_);
    layout->addLayout(buttonRow());
    // button() finds its button by object name among the children, so this has to come after
    // buttonRow. Both buttons wait for laneOver, when there is a result to write.
    button("btnReport")->setEnabled(false);
    button("btnSheets")->setEnabled(false);
    resize(760, 520);
}

QHBoxLayout* BatchWindow::planRow() {
    auto* row = new QHBoxLayout;
    planLabel_ = new QLabel(tr("No plan chosen."), this);
    planLabel_->setObjectName("labelPlan");
    auto* choose = new QPushButton(tr("&Plan..."), this);
    choose->setObjectName("btnPlan");
    row->addWidget(planLabel_, 1);
    row->addWidget(choose);
    connect(choose, &QPushButton::clicked, this, &BatchWindow::choosePlan);
    return row;
}

QHBoxLayout* BatchWindow::portRow() {
    auto* row = new QHBoxLayout;
    portList_ = new QListWidget(this);
    portList_->setObjectName("listPorts");
    portList_->setAccessibleName(tr("Ports to program on"));
    portList_->setMaximumHeight(90);
    for (const PortEntry& entry : ports_)
        addPortItem(entry.name, text(portListLine(entry)), false);
    auto* startButton = new QPushButton(tr("&Start"), this);
    startButton->setObjectName("btnStart");
    portPath_ = new QLineEdit(this);
    portPath_->setObjectName("editPortPath");
    portPath_->setPlaceholderText(tr("Port path, e.g. /dev/ttyUSB0 or COM3"));
    portPath_->setAccessibleName(tr("Port path"));
    auto* addPort = new QPushButton(tr("&Add port"), this);
    addPort->setObjectName("btnAddPort");
    auto* typedRow = new QHBoxLayout;
    typedRow->addWidget(portPath_, 1);
    typedRow->addWidget(addPort);
    auto* ports = new QVBoxLayout;
    ports->addWidget(portList_);
    ports->addLayout(typedRow);
    row->addLayout(ports, 1);
    row->addWidget(startButton, 0, Qt::AlignTop);
    connect(startButton, &QPushButton::clicked, this, &BatchWindow::startChosen);
    // Shared by the button and the Enter key. The field is emptied even when the port was already
    // listed and only got its tick.
    auto typed = [this] {
        addTypedPort(portPath_->text());
        portPath_->clear();
    };
    connect(addPort, &QPushButton::clicked, this, typed);
    connect(portPath_, &QLineEdit::returnPressed, this, typed);
    return row;
}

void BatchWindow::layTables(QVBoxLayout& layout) {
    lanes_ = table(this, {tr("Port"), tr("Row"), tr("Site"), tr("Progress"), tr("Result")},
                   "tableLanes");
    lanes_->setAccessibleName(tr("Lanes"));
    lanes_->setMaximumHeight(150);
    layout.addWidget(lanes_);
    rows_ =
        table(this, {tr("Row"), tr("Site"), tr("State"), tr("Verify"), tr("Port"), tr("History")},
              "tableRows");
    rows_->setAccessibleName(tr("Rows of the plan"));
    // Widths for every column but the last, which stretches over the rest: four for the five lane
    // columns, five for the six row columns.
    const std::pair<QTableWidget*, std::vector<int>> widths[] = {{lanes_, {90, 50, 190, 110}},
                                                                 {rows_, {50, 190, 90, 110, 90}}};
    for (const auto& [t, columns] : widths) {
        t->setWordWrap(false);
        for (std::size_t c = 0; c < columns.size(); ++c)
            t->setColumnWidth(static_cast<int>(c), columns[c]);
    }
    layout.addWidget(rows_, 1);
}

QHBoxLayout* BatchWindow::buttonRow() {
    auto* row = new QHBoxLayout;
    const std::pair<const char*, QString> named[] = {
        {"btnSkip", tr("S&kip row")},
        {"btnRetry", tr("&Retry row")},
        {"btnStop", tr("S&top")},
        {"btnReport", tr("Sa&ve report...")},
        {"btnSheets", tr("Write s&heets...")},
    };
    for (const auto& [name, caption] : named) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        row->addWidget(b);
    }
    // The gap goes in after the third button: skip, retry and stop stand to its left, report and
    // sheets to its right.
    row->insertStretch(3);
    connect(button("btnSkip"), &QPushButton::clicked, this, &BatchWindow::skipChosen);
    connect(button("btnRetry"), &QPushButton::clicked, this, &BatchWindow::retryChosen);
    connect(button("btnStop"), &QPushButton::clicked, this, &BatchWindow::stop);
    connect(button("btnReport"), &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save report"), dialogFolder(),
                                                          tr("CSV files (*.csv)"));
        // Remembered before writing, so the next dialog opens there even if the write fails. A
        // cancelled dialog gives an empty path and changes nothing.
        if (!path.isEmpty())
            folder_ = path;
        if (!path.isEmpty() && !saveReport(path))
            QMessageBox::warning(this, windowTitle(), tr("Unable to write to %1").arg(path));
    });
    connect(button("btnSheets"), &QPushButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Sheets folder"), dialogFolder());
        if (!folder.isEmpty())
            folder_ = folder;
        if (!folder.isEmpty() && !writeSheets(folder))
            QMessageBox::warning(this, windowTitle(), tr("Unable to write to %1").arg(folder));
    });
    return row;
}

BatchWindow::~BatchWindow() {
    // Ends the lanes while the window and its child widgets are still whole, since the drivers'
    // signals lead to slots that use both.
    laneParts_.clear();
}

// Gives null for a name no button has, and callers here use the result unchecked, so the names
// must match those set in portRow, planRow and buttonRow.
QPushButton* BatchWindow::button(const char* name) const {
    return findChild<QPushButton*>(name);
}

QString BatchWindow::dialogFolder() const {
    if (folder_.isEmpty() && job_)
        return startFolder(QString::fromStdString(displayPath(job_->plan().file)));
    return startFolder(folder_);
}

void BatchWindow::choosePlan() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open plan"), dialogFolder(),
                                                      tr("Plans (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    folder_ = path;
    loadPlan(path);
}

void BatchWindow::showEvent(QShowEvent* event) {
    // Only the first showing places the window; later ones leave it where the user moved it.
    if (!placed_) {
        placed_ = true;
        placeWholeOnScreen(*this);
    }
    QWidget::showEvent(event);
}

// Builds the new job aside and swaps it in only when nothing is wrong, so a plan that fails leaves
// the earlier one loaded and its tables as they were. While lanes run it returns false without a
// message.
bool BatchWindow::loadPlan(const QString& path) {
    if (running())
        return false;
    std::unique_ptr<PlanJob> job;
    QStringList problems;
    try {
        job = std::make_unique<PlanJob>(
            toPath(path), JobSetup{sites::sitesFolder(),
                                   TextCodePage::instance().page(),
                                   log_,
                                   history::currentAuthor(),
                                   {},
                                   [](const Message& m) { return messageText(m).toStdString(); }});
        for (const PlanProblem& p : job->problems())
            problems << messageText(problemMessage(p));
        // The job begins only when the check found nothing. It stays inside the try, so a failure
        // in beginning is shown like any other problem.
        if (problems.isEmpty())
            job->begin([this](std::size_t index) { showRow(index); }, [this] { progressLost(); });
    } catch (const JobError& e) {
        // Caught ahead of the general handler because this error carries a hint as well as its
        // message.
        problems << messageText(e.message()) + ". " + messageText(e.hintMessage());
    } catch (const std::exception& e) {
        problems << errorText(e);
    }
    if (!problems.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The plan cannot be run:\n%1").arg(problems.join('\n')));
        return false;
    }
    // The old lanes refer to the old run, and their traced lines came from the old job, so they go
    // first.
    laneParts_.clear();
    job_ = std::move(job);
    // A plain pointer taken from the job, so it is fetched anew each time job_ changes.
    run_ = job_->run();
    planLabel_->setText(text(displayPath(job_->plan().file)));
    // The rows must exist before showRow is called, as it ignores an index past the table's end.
    rows_->setRowCount(static_cast<int>(run_->records().size()));
    for (std::size_t i = 0; i < run_->records().size(); ++i)
        showRow(i);
    lanes_->setRowCount(0);
    showSummary();
    return true;
}

// The name under UserRole is what identifies the port; the line is only for show. setPorts,
// addTypedPort and startChosen all read the name back from there.
void BatchWindow::addPortItem(const std::string& name, const QString& line, bool checked) {
    auto* item = new QListWidgetItem(line, portList_);
    item->setData(Qt::UserRole, text(name));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Rebuilds the list from the system's ports, then adds those worth keeping that are no longer
// among them. If a ticked COM3 is unplugged, it comes back with its old line and tick, and with
// the mark under UserRole + 1, so it then stays even when unticked. Once the system lists COM3
// again, the fresh entry replaces it, without the mark.
void BatchWindow::setPorts(const std::vector<PortEntry>& ports) {
    ports_ = ports;
    // Kept: the ports chosen and those typed in, even while they are gone.
    std::vector<std::pair<std::string, QString>> kept;
    std::set<std::string> chosen;
    for (int i = 0; i < portList_->count(); ++i) {
        const QListWidgetItem* item = portList_->item(i);
        const std::string name = item->data(Qt::UserRole).toString().toStdString();
        if (item->checkState() == Qt::Checked)
            chosen.insert(name);
        if (item->checkState() == Qt::Checked || item->data(Qt::UserRole + 1).toBool())
            kept.emplace_back(name, item->text());
    }
    // Deletes the items, so the names, lines and ticks had to be copied out above.
    portList_->clear();
    std::set<std::string> listed;
    for (const PortEntry& entry : ports) {
        addPortItem(entry.name, text(portListLine(entry)), chosen.count(entry.name) > 0);
        listed.insert(entry.name);
    }
    for (const auto& [name, line] : kept)
        if (!listed.count(name)) {
            addPortItem(name, line, chosen.count(name) > 0);
            portList_->item(portList_->count() - 1)->setData(Qt::UserRole + 1, true);
        }
}

void BatchWindow::addTypedPort(const QString& path) {
    const std::string name = path.trimmed().toStdString();
    if (name.empty())
        return;
    // A port already listed is only ticked, so the same name never yields two lanes from here.
    for (int i = 0; i < portList_->count(); ++i)
        if (portList_->item(i)->data(Qt::UserRole).toString().toStdString() == name) {
            portList_->item(i)->setCheckState(Qt::Checked);
            return;
        }
    addPortItem(name, text(name), true);
    portList_->item(portList_->count() - 1)->setData(Qt::UserRole + 1, true);
}

// A port may be known by its name or by its path; an entry without a path is compared by name
// alone. The device itself is asked only when no entry matches.
bool BatchWindow::portPresent(const std::string& port) const {
    for (const PortEntry& entry : ports_)
        if (entry.name == port || (!entry.path.empty() && entry.path == port))
            return true;
    return systemHasDevice(port); // a typed path, a port no list names
}

// False without lanes. Lanes that have ended stay in laneParts_ until the next start or plan, so
// it is their state that counts, not their number.
bool BatchWindow::running() const {
    for (const LaneParts& lane : laneParts_)
        if (!lane.driver->lane().over())
            return true;
    return false;
}

void BatchWindow::startChosen() {
    std::vector<std::string> ports;
    for (int i = 0; i < portList_->count(); ++i)
        if (portList_->item(i)->checkState() == Qt::Checked)
            ports.push_back(portList_->item(i)->data(Qt::UserRole).toString().toStdString());
    if (!run_ || ports.empty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Choose a plan and at least one port first."));
        return;
    }
    start(ports);
}

// Sets up every lane first and starts them together at the end. The lanes of the last run are
// dropped here, which is why a running one makes it return false.
bool BatchWindow::start(const std::vector<std::string>& ports) {
    if (!run_ || running() || ports.empty())
        return false;
    laneParts_.clear();
    lanes_->setRowCount(static_cast<int>(ports.size()));
    for (const std::string& port : ports) {
        LaneParts lane;
        lane.line = lineFor_(port);
        lane.traced = job_->traced(port, *lane.line);
        // Stays empty for a port that is not listed by this name or has no USB details.
        std::string serial;
        for (const PortEntry& entry : ports_)
            if (entry.name == port && entry.usb)
                serial = entry.usb->serialNumber;
        lane.driver =
            std::make_unique<LaneDriver>(*lane.line, *run_,
                                         Lane::Setup{port, serial, currentLocalTime,
                                                     [] { return history::currentMoment().local; },
                                                     [this, port] { return portPresent(port); }});
        // The lane's place in laneParts_ is also its row in the lanes table; it is captured by
        // value so that laneChanged draws in the right row.
        const std::size_t index = laneParts_.size();
        connect(lane.driver.get(), &LaneDriver::changed, this,
                [this, index](const LaneView& view) { laneChanged(index, view); });
        connect(lane.driver.get(), &LaneDriver::over, this, &BatchWindow::laneOver);
        setCell(lanes_, static_cast<int>(index), LanePort, text(port));
        auto* bar = new QProgressBar(lanes_);
        bar->setRange(0, 1);
        bar->setValue(0);
        lanes_->setCellWidget(static_cast<int>(index), LaneProgress, bar);
        // The parts sit behind pointers, so references to them stay good when the struct is moved
        // or the vector grows.
        laneParts_.push_back(std::move(lane));
    }
    button("btnReport")->setEnabled(false);
    button("btnSheets")->setEnabled(false);
    // Started only once all are in laneParts_. A lane that ended at once would otherwise meet a
    // half-filled list in laneOver, and finished could go out too early.
    for (LaneParts& lane : laneParts_)
        lane.driver->start();
    return true;
}

void BatchWindow::laneChanged(std::size_t lane, const LaneView& view) {
    const int row = static_cast<int>(lane);
    // The lane's row in this table and the plan's row number are different things; 0 means no plan
    // row and leaves the cell empty.
    setCell(lanes_, row, LaneRow, view.row > 0 ? QString::number(view.row) : QString());
    setCell(lanes_, row, LaneSite, text(view.site));
    setCell(lanes_, row, LaneResult, messageText(view.status));
    if (auto* bar = qobject_cast<QProgressBar*>(lanes_->cellWidget(row, LaneProgress))) {
        const bool moving = view.stage == LaneStage::Sending || view.stage == LaneStage::Verifying;
        // The range is set before the value, as a value outside the range is ignored. The maximum
        // is at least 1 because Qt shows a range of 0 to 0 as a busy bar. Progress 30 of 120 reads
        // 25%.
        bar->setRange(0, moving ? std::max(1, view.maximum) : 1);
        bar->setValue(moving ? view.progress : 0);
        bar->setTextVisible(moving);
        bar->setFormat(view.stage == LaneStage::Verifying ? tr("read-back %p%") : tr("%p%"));
    }
}

// The index is the record's place in the run, which is also its table row; r.row is the number
// shown to the user. Calls before a plan is loaded, or past either end, do nothing.
void BatchWindow::showRow(std::size_t index) {
    if (!run_ || index >= run_->records().size())
        return;
    const RowRecord& r = run_->records()[index];
    const int row = static_cast<int>(index);
    if (row >= rows_->rowCount())
        return;
    setCell(rows_, row, RowNumber, QString::number(r.row));
    setCell(rows_, row, RowSite, text(r.site));
    QString state = resultText(r.result);
    if (r.done())
        state = tr("done");
    setCell(rows_, row, RowState, state);
    setCell(rows_, row, RowVerify, verifyText(r.verify));
    setCell(rows_, row, RowPort, text(r.port));
    setCell(rows_, row, RowHistory, text(r.historyId));
    // The reason is shown as a tooltip only while the row is not done.
    if (!r.reason.empty() && !r.done())
        rows_->item(row, RowState)->setToolTip(messageText(r.reason));
    showSummary();
}

void BatchWindow::showSummary() {
    if (!run_)
        return;
    // Counted afresh from the records each time, so a row that is retried cannot be counted twice.
    // It uses the same done() as the state column.
    int done = 0;
    for (const RowRecord& r : run_->records())
        done += r.done() ? 1 : 0;
    summary_->setText(
        tr("%1 of %2 rows done and confirmed.").arg(done).arg(run_->records().size()) +
        (job_->progressLost() ? tr(" The progress could not be kept: %1.")
                                    .arg(messageText(job_->progressLossReason()))
                              : QString()));
    QStringList notDone;
    for (const Message& line : job_->notDone())
        notDone << messageText(line);
    summary_->setToolTip(notDone.join('\n'));
}

// Called as each lane ends, but goes on only for the last: with three lanes, the first two calls
// find another still running and return. The traces left over are kept before finished is emitted,
// so its listeners come after that.
void BatchWindow::laneOver() {
    if (running())
        return;
    job_->keepLeftTraces();
    button("btnReport")->setEnabled(true);
    button("btnSheets")->setEnabled(true);
    showSummary();
    emit finished();
}

// Only asks each driver to stop; the end of the run is still announced by laneOver.
void BatchWindow::stop() {
    for (LaneParts& lane : laneParts_)
        lane.driver->stop();
}

// Qt gives -1 when no row is current. Otherwise the table row can serve as the record's index,
// because showRow puts each record at its own index.
std::optional<std::size_t> BatchWindow::chosenRow() const {
    const int row = rows_->currentRow();
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void BatchWindow::skipChosen() {
    if (const auto row = chosenRow(); row && run_)
        run_->skip(*row);
}

void BatchWindow::retryChosen() {
    if (const auto row = chosenRow(); row && run_)
        run_->retry(*row);
}

void BatchWindow::progressLost() {
    // Without its progress a later run could send a row again.
    QMetaObject::invokeMethod(this, &BatchWindow::stop, Qt::QueuedConnection);
}

bool BatchWindow::saveReport(const QString& path) const {
    // Without a run nothing is written and the answer is false, as for a failed write.
    return run_ && replaceFile(toPath(path), reportText(run_->records()), std::nullopt);
}

bool BatchWindow::writeSheets(const QString& folder) const {
    // An empty result from the job counts as success; without a job or run the answer is false.
    return job_ && run_ && job_->writeSheets(toPath(folder), writeRowSheet).empty();
}

} // namespace tarvel::ui
