#include "ui/window/recovery_commands.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/local_path.h"
#include "ui/differences_window.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/window/document_commands.h"
#include "ui/window/window_language.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace tarvel::ui {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSection = "Recovery";

// Copies are named by process and window: "form-PID-N.tvl".
const QRegularExpression& copyName() {
    static const QRegularExpression name(QStringLiteral("^form-(\\d+)-(\\d+)\\.tvl$"));
    return name;
}

// The lock file beside a copy, which its window holds while it runs.
fs::path lockOf(const fs::path& copy) {
    fs::path lock = copy;
    return lock.replace_extension(".lock");
}

// A name no copy has yet: a process of this id may have left one before
// (ids are used again, after a restart soon).
fs::path ownCopyIn(const fs::path& folder) {
    static std::atomic<unsigned> windows{0};
    if (folder.empty())
        return {};
    for (;;) {
        const fs::path copy = folder / toPath(QStringLiteral("form-%1-%2.tvl")
                                                  .arg(platform::processId())
                                                  .arg(windows.fetch_add(1) + 1));
        std::error_code ec;
        if (!fs::exists(copy, ec) && !fs::exists(lockOf(copy), ec))
            return copy;
    }
}

// Whether the window that made the copy still runs: it holds the copy's
// lock until it ends, however it ends.
bool ownerRuns(const fs::path& copy) {
    const fs::path lock = lockOf(copy);
    std::error_code ec;
    if (!fs::exists(lock, ec))
        return false;
    platform::FileLock taken;
    return !taken.tryLock(lock);
}

void removeCopyAndLock(const fs::path& copy) {
    std::error_code ec;
    fs::remove(copy, ec);
    fs::remove(lockOf(copy), ec);
}

std::optional<std::string> hashOf(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    const auto bytes = readFileBytes(toPath(path));
    if (!bytes)
        return std::nullopt;
    return QCryptographicHash::hash(QByteArray::fromStdString(*bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

QString fromPath(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// What a copy holds, with its file as it is now; nothing when it is no copy.
std::optional<RecoveredForm> readCopy(const fs::path& copy) {
    const auto bytes = readFileBytes(copy);
    if (!bytes)
        return std::nullopt;
    const ProfileDocument document = ProfileDocument::parse(*bytes);
    if (!document.hasSection(kSection) || !holdsConfigurationSection(document))
        return std::nullopt;
    RecoveredForm form;
    form.copy = copy;
    readConfiguration(document, form.values);
    form.file = QString::fromStdString(document.readText(kSection, "File", ""));
    form.changed = QDateTime::fromString(
        QString::fromStdString(document.readText(kSection, "Changed", "")), Qt::ISODate);
    const std::string hash = document.readText(kSection, "FileHash", "");
    if (!hash.empty())
        form.fileHash = hash;
    Configuration file;
    if (!form.file.isEmpty()) {
        try {
            openConfiguration(file, toPath(form.file));
        } catch (const FileError&) {
            // Gone or no longer a configuration: the values stand against an empty form.
        }
    }
    form.fileChanged = !form.file.isEmpty() && hashOf(form.file) != form.fileHash;
    form.differences = differences(form.values, file);
    return form;
}

// Return, Enter and Escape answer the question, also from the list of
// differences inside it: that list is a dialog of its own, which would take
// Return for its hidden Close and Escape for closing itself.
class QuestionKeys final : public QObject {
public:
    explicit QuestionKeys(QDialog& question) : QObject(&question), question_(question) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            QCoreApplication::sendEvent(&question_, event);
            return true;
        default:
            return false;
        }
    }

private:
    QDialog& question_;
};

} // namespace

RecoveryCommands::RecoveryCommands(const CommandContext& context, DocumentCommands& document,
                                   fs::path folder)
    : QObject(&context.window), context_(context), document_(document), folder_(std::move(folder)),
      own_(ownCopyIn(folder_)) {
    if (folder_.empty())
        return;
    quiet_ = new QTimer(this);
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietMilliseconds);
    connect(quiet_, &QTimer::timeout, this, &RecoveryCommands::keepCopy);
    observer_ =
        context_.parts.config.addObserver([this](FieldId, Configuration::Change) { changed(); });
    connect(&document_.document(), &FormDocument::changed, this, &RecoveryCommands::changed);
    connect(&document_, &DocumentCommands::opened, this, &RecoveryCommands::rememberFile);
    connect(&document_, &DocumentCommands::saved, this, [this](const QString& path) {
        rememberFile(path);
        if (path == restoredFile_)
            restoredFile_.clear();
        removeCopy();
    });
    document_.addSaveCheck([this](const QString& path) { return mayOverwrite(path); });
}

RecoveryCommands::~RecoveryCommands() {
    if (folder_.empty())
        return;
    context_.parts.config.removeObserver(observer_);
    removeCopy();
}

void RecoveryCommands::changed() {
    quiet_->start();
}

void RecoveryCommands::rememberFile(const QString& path) {
    fileHash_ = hashOf(path);
}

void RecoveryCommands::keepCopy() {
    const FormDocument& form = document_.document();
    if (!form.isModified()) {
        removeCopy();
        return;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    holdOwnLock();
    try {
        rewriteProfileFile(own_, [&](ProfileDocument& file, const std::optional<std::string>&) {
            file = ProfileDocument();
            writeConfiguration(context_.parts.config, file);
            file.write(kSection, "File", form.path().toStdString());
            file.write(kSection, "FileHash", fileHash_.value_or(""));
            file.write(kSection, "Changed",
                       QDateTime::currentDateTime().toString(Qt::ISODate).toStdString());
        });
        copyFailed_ = false;
    } catch (const FileError&) {
        // Said once, not after every change, until a copy is made again.
        if (!copyFailed_)
            context_.guarded([] { throw; });
        copyFailed_ = true;
    }
}

void RecoveryCommands::holdOwnLock() {
    if (ownLock_.held())
        return;
    const fs::path lock = lockOf(own_);
    if (std::FILE* file = platform::createNewFile(lock))
        std::fclose(file);
    // Without it the copy is still made: a later start would take it for a
    // dead window's while this one runs, which is better than no copy.
    ownLock_.tryLock(lock);
}

void RecoveryCommands::removeCopy() {
    if (quiet_)
        quiet_->stop();
    if (own_.empty())
        return;
    // The copy first: a copy is never there without its lock held.
    std::error_code ec;
    fs::remove(own_, ec);
    if (ownLock_.held()) {
        fs::remove(lockOf(own_), ec);
        ownLock_.release();
    }
}

std::vector<RecoveredForm> RecoveryCommands::recoveredForms() const {
    std::vector<RecoveredForm> forms;
    std::error_code ec;
    for (fs::directory_iterator entry(folder_, ec), end; !folder_.empty() && !ec && entry != end;
         entry.increment(ec)) {
        const auto match = copyName().match(fromPath(entry->path().filename()));
        if (!match.hasMatch() || entry->path() == own_)
            continue;
        // Another window that still runs keeps its own copy.
        if (ownerRuns(entry->path()))
            continue;
        if (auto form = readCopy(entry->path()))
            forms.push_back(std::move(*form));
    }
    std::sort(forms.begin(), forms.end(), [](const RecoveredForm& a, const RecoveredForm& b) {
        return std::tie(a.changed, a.copy) < std::tie(b.changed, b.copy);
    });
    return forms;
}

bool RecoveryCommands::restore(const RecoveredForm& form) {
    if (!document_.maySetFormAside())
        return false;
    bool restored = false;
    context_.guarded([&] {
        document_.undo().record(tr("Restore the recovered form"), [&] {
            Configuration& config = context_.parts.config;
            QString file = form.file;
            try {
                if (!file.isEmpty())
                    openConfiguration(config, toPath(file));
            } catch (const FileError&) {
                file.clear();
            }
            if (file.isEmpty())
                config.clear();
            document_.document().markKept(file);
            // Through each field's write operation, as Open writes them.
            ProfileDocument values;
            writeConfiguration(form.values, values);
            readConfiguration(values, config);
        });
        restoredFile_ = form.file;
        restoredHash_ = form.fileHash;
        fileHash_ = form.fileHash;
        // The window's own copy first, then the old one goes: the values are
        // in a copy at every moment.
        keepCopy();
        removeCopyAndLock(form.copy);
        restored = true;
    });
    return restored;
}

void RecoveryCommands::discard(const RecoveredForm& form) {
    removeCopyAndLock(form.copy);
}

bool RecoveryCommands::mayOverwrite(const QString& path) {
    if (restoredFile_.isEmpty() || path != restoredFile_ || hashOf(path) == restoredHash_)
        return true;
    if (!context_.parts.boxes.question(
            &context_.window, applicationTitle(),
            tr("%1 was changed since the recovered form was last opened or saved there.\n\n"
               "Overwrite it with the recovered form?")
                .arg(QFileInfo(path).fileName())))
        return false;
    restoredFile_.clear();
    return true;
}

// One dialog's widgets, which belong together.
void RecoveryCommands::offerRecoveredForms() {
    for (const RecoveredForm& form : recoveredForms()) {
        QDialog dialog(&context_.window);
        dialog.setWindowTitle(tr("Recovered form"));
        auto* layout = new QVBoxLayout(&dialog);
        QString text =
            tr("The program stopped before this form was saved. It was last changed on %1.")
                .arg(QLocale(installedLanguage()).toString(form.changed, QLocale::ShortFormat));
        text += QStringLiteral("\n");
        text += form.file.isEmpty() ? tr("It belongs to no file.")
                                    : tr("Its file: %1").arg(QDir::toNativeSeparators(form.file));
        if (form.fileChanged)
            text += QStringLiteral("\n") + tr("The file has changed since.");
        auto* label = new QLabel(text, &dialog);
        label->setWordWrap(true);
        layout->addWidget(label);
        auto* list = new DifferencesWindow(&dialog);
        list->setWindowFlags(Qt::Widget);
        list->setMarksInForm(false);
        list->showDifferences(form.differences, form.file.isEmpty()
                                                    ? tr("the empty form")
                                                    : QFileInfo(form.file).fileName());
        // Its own Close would leave the question unanswered.
        for (auto* own : list->findChildren<QDialogButtonBox*>())
            own->hide();
        list->installEventFilter(new QuestionKeys(dialog));
        layout->addWidget(list);
        auto* buttons = new QDialogButtonBox(&dialog);
        QPushButton* restoreButton =
            buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
        QPushButton* discardButton =
            buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
        buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
        layout->addWidget(buttons);
        QPushButton* chosen = nullptr;
        connect(buttons, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton* button) {
            chosen = static_cast<QPushButton*>(button);
            dialog.done(0);
        });
        restoreButton->setDefault(true);
        dialog.resize(720, 420);
        dialog.exec();
        if (chosen == restoreButton)
            restore(form);
        else if (chosen == discardButton)
            discard(form);
    }
}

} // namespace tarvel::ui
