/*
 * Runs the file and undo commands over one configuration that the form, its document and the undo
 * stack share. Open, Clear and the opening of a snapshot first pass maySetFormAside, which may
 * itself save, and then change the values and the kept path inside one recorded step. Files from
 * the menu, a drop or the recent list and snapshots all end in openInto; both Save commands end in
 * saveForm. These two do their file work inside the context's guarded call.
 */
#include "ui/window/document_commands.h"

#include "files/configuration_file.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/failed_read.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/number_mend.h"
#include "ui/form/form_builder.h"
#include "ui/form/form_document.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/form/form_undo.h"
#include "ui/window/main_menu.h"
#include "ui/window/recent_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>
#include <QWidget>

namespace tarvel::ui {
namespace {

// A configuration file dropped anywhere on the window opens it, also over an
// editor, which would otherwise take the file's name as text.
class FileDropFilter final : public QObject {
public:
    FileDropFilter(DocumentCommands* commands) : QObject(commands), commands_(commands) {}

protected:
    // True keeps the event from the widget it was meant for; false lets it through, so text
    // dragged to an editor still reaches it. QDragEnterEvent derives from QDragMoveEvent, so one
    // cast serves both cases.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedFile(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty())
                return false;
            drop->acceptProposedAction();
            commands_->openFile(path);
            return true;
        }
        default:
            return false;
        }
    }

private:
    DocumentCommands* commands_;
};

} // namespace

QString droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".tvl"), Qt::CaseInsensitive) ? path : QString();
}

DocumentCommands::DocumentCommands(const CommandContext& context)
    : QObject(&context.window), context_(context) {
    Configuration& config = context_.parts.config;
    document_ = new FormDocument(config, this);
    undo_ = new FormUndo(config, *document_, this);
    recent_ = std::make_unique<RecentFiles>(context_.parts.settings);
    connect(document_, &FormDocument::changed, this, &DocumentCommands::showTitle);
    showTitle();

    // A typing burst ends where the focus moves.
    connect(qApp, &QApplication::focusChanged, undo_, [this] { undo_->endBurst(); });
    for (QWidget* editor : context_.form.fields)
        leaveUndoKeysToTheWindow(editor);

    context_.window.setAcceptDrops(true);
    auto* drops = new FileDropFilter(this);
    for (QWidget* w : context_.window.findChildren<QWidget*>())
        if (w->acceptDrops())
            w->installEventFilter(drops);

    MainMenu& m = context_.menu;
    connect(m.open, &QAction::triggered, this, &DocumentCommands::open);
    connect(m.save, &QAction::triggered, this, &DocumentCommands::save);
    connect(m.saveAs, &QAction::triggered, this, &DocumentCommands::saveAs);
    connect(m.clear, &QAction::triggered, this, &DocumentCommands::clear);
    connect(m.undo, &QAction::triggered, undo_, &FormUndo::undo);
    connect(m.redo, &QAction::triggered, undo_, &FormUndo::redo);
    // This is the receiver: the stack still reports when it goes down with its
    // group, whose connections have gone by then.
    connect(&undo_->stack(), &QUndoStack::indexChanged, this, &DocumentCommands::showUndoSteps);
    // indexChanged reports only later moves, so the starting state is put into the menu here.
    showUndoSteps();
    fillRecentMenu();
}

// Defined here, where RecentFiles is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
DocumentCommands::~DocumentCommands() = default;

QString DocumentCommands::dialogStart() const {
    return document_->path().isEmpty() ? recent_->folder() : document_->path();
}

// Also runs from the constructor, before notConfirmed_ is set; the count is then taken as 0.
// countNotConfirmed calls it again once there is a count to ask for.
void DocumentCommands::showTitle() {
    context_.window.setWindowTitle(windowTitleFor(lookText(look::kCaption), document_->path(),
                                                  document_->isSentNotSaved(),
                                                  notConfirmed_ ? notConfirmed_() : 0));
    context_.window.setWindowModified(document_->isModified());
    context_.menu.save->setEnabled(true);
}

// After a step named Clear the entry reads Undo Clear; with nothing to undo it falls back to the
// bare word and is disabled. Redo follows the same rule.
void DocumentCommands::showUndoSteps() {
    MainMenu& m = context_.menu;
    const QUndoStack& stack = undo_->stack();
    m.undo->setEnabled(stack.canUndo());
    m.undo->setText(stack.canUndo() ? tr("&Undo %1").arg(stack.undoText()) : tr("&Undo"));
    m.redo->setEnabled(stack.canRedo());
    m.redo->setText(stack.canRedo() ? tr("&Redo %1").arg(stack.redoText()) : tr("&Redo"));
}

void DocumentCommands::open() {
    if (!maySetFormAside())
        return;
    context_.parts.paths.setStart(dialogStart());
    if (const auto path = context_.parts.paths.openPath(&context_.window))
        openInto(*path, tr("Open %1").arg(QFileInfo(*path).fileName()), true);
}

void DocumentCommands::save() {
    saveForm(false);
}

void DocumentCommands::saveAs() {
    saveForm(true);
}

void DocumentCommands::clear() {
    if (!maySetFormAside())
        return;
    undo_->record(tr("Clear"), [this] {
        context_.parts.config.clear();
        document_->markKept(QString());
    });
}

// An unmodified form passes without a box. The Save choice hands on the result of saveForm, so a
// cancelled file dialog, a refusing check or a failed write also comes back as false and the
// caller leaves the form alone.
bool DocumentCommands::maySetFormAside() {
    if (!document_->isModified())
        return true;
    const QString text = document_->path().isEmpty()
                             ? tr("The form holds changes that are in no file.")
                             : tr("The form holds changes not saved to %1.")
                                   .arg(QFileInfo(document_->path()).fileName());
    switch (context_.parts.boxes.askSaveChanges(&context_.window, text)) {
    case SaveChoice::Save:
        return saveForm(document_->path().isEmpty());
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool DocumentCommands::saveForm(bool chooseFile) {
    if (!goOnNotConfirmed(context_.parts.boxes, &context_.window,
                          notConfirmed_ ? notConfirmed_() : 0, NotConfirmedUse::Save))
        return false;
    QString path = document_->path();
    if (chooseFile || path.isEmpty()) {
        context_.parts.paths.setStart(path.isEmpty() ? recent_->folder() : path);
        const auto chosen = context_.parts.paths.savePath(&context_.window);
        if (!chosen)
            return false;
        path = *chosen;
    } else {
        // The checks run in the order they were added, and the first refusal ends the save. They
        // cover only the form's own file: a path chosen in the dialog does not pass through this
        // branch.
        for (const auto& check : saveChecks_)
            if (!check(path))
                return false;
    }
    bool saved = false;
    context_.guarded([&] {
        // The fields and the entries the form holds for its file, in one replacement.
        rewriteProfileFile(toPath(path),
                           [&](ProfileDocument& file, const std::optional<std::string>& before) {
                               if (saveGuard_)
                                   saveGuard_(path, before);
                               writeConfiguration(context_.parts.config, file);
                               for (const FormDocument::FileEntry& entry : document_->unsaved())
                                   file.write(entry.section, entry.key, entry.value);
                               if (saveStamp_)
                                   saveStamp_(file, before);
                           });
        // Reached only when the replacement did not throw, so a failed write leaves the form with
        // its former path and modified state, and the flag stays false.
        document_->markKept(path);
        recent_->add(path);
        fillRecentMenu();
        saved = true;
    });
    // The local flag hides the signal of the same name, hence this-> in the emit. The signal goes
    // out after the guarded call, so what a listener throws is not taken for a failed write.
    if (saved)
        emit this->saved(path);
    return saved;
}

void DocumentCommands::openInto(const QString& path, const QString& step, bool keepsFile) {
    context_.guarded([&] {
        undo_->record(step, [&] {
            openConfiguration(context_.parts.config, toPath(path));
            document_->markKept(keepsFile ? path : QString());
            // After markKept: a value mended is a change the file does not hold yet.
            offerToMendHiddenNumberFields(context_.parts.boxes, &context_.window,
                                          context_.parts.config);
        });
        // Skipped when the opening throws, so a file that could not be read does not enter the
        // recent list here. A snapshot gets neither a recent entry nor the signal.
        if (keepsFile) {
            recent_->add(path);
            fillRecentMenu();
            emit opened(path);
        }
    });
}

// A missing file is dealt with before the question about changes, so nobody is asked to save for
// an opening that cannot happen. It also leaves the recent list, and its menu entry goes with it.
bool DocumentCommands::openFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        recent_->remove(path);
        fillRecentMenu();
        showCommandError(context_.parts.boxes, &context_.window, tr("No such file: %1").arg(path));
        return false;
    }
    if (!maySetFormAside())
        return false;
    openInto(path, tr("Open %1").arg(QFileInfo(path).fileName()), true);
    return true;
}

bool DocumentCommands::openSnapshot(const QString& path, const QString& step) {
    if (!maySetFormAside())
        return false;
    openInto(path, step, false);
    return true;
}

void DocumentCommands::fillRecentMenu() {
    QMenu* menu = context_.menu.recentMenu();
    menu->clear();
    // Each file's whole path in its tooltip; its folder in the menu too where names are alike.
    menu->setToolTipsVisible(true);
    const QStringList& files = recent_->files();
    // shown[i] labels files[i], so both lists must have the same order and length.
    const QStringList shown = shownNames(files);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The digit after & is the entry's key, and an & in the name is doubled to show as itself:
        // a&b.tvl in first place becomes &1 a&&b.tvl. The name is filled in last, so a %1 inside
        // it stays as it is.
        QAction* action = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown[i]).replace('&', "&&")));
        action->setToolTip(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        action->setData(path);
        // Captures a copy of the path, as openFile can change the recent list and rebuild this
        // menu before it returns.
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    menu->setEnabled(!files.isEmpty());
}

} // namespace tarvel::ui
