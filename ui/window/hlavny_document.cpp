// The form's file: the title and its modified marker, the question before the
// form is replaced or the window closes, Save as, the recent files, files
// dropped on the window and the undo steps of whatever replaces the form.

#include "ui/window/uHlavny.h"

#include "files/configuration_file.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/number_mend.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_document.h"
#include "ui/form/form_look.h"
#include "ui/form/form_undo.h"
#include "ui/window/main_menu.h"
#include "ui/window/recent_files.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

namespace tarvel::ui {
namespace {

// The configuration file a drag carries, or an empty text.
QString droppedFile(const QMimeData* mime) {
    // One file at a time: a drag of two has two URLs and gives an empty text, so neither is
    // opened.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    // Only the ending counts, in either case: PLAN.TVL passes, plan.tvl.bak does not. Whether the
    // file exists is left to openFile.
    return path.endsWith(QStringLiteral(".tvl"), Qt::CaseInsensitive) ? path : QString();
}

// A configuration file dropped anywhere on the window opens it, also over an
// editor, which would otherwise take the file's name as text.
class FileDropFilter final : public QObject {
public:
    FileDropFilter(TfHlavny* window) : QObject(window), window_(window) {}

protected:
    // True keeps the event from the widget below; false passes it on, so that a drag of plain text
    // still reaches an editor.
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
            window_->openFile(path);
            return true;
        }
        default:
            return false;
        }
    }

private:
    TfHlavny* window_;
};

} // namespace

// Runs once the menu and the form's widgets exist: showDocument uses menu_, and the drop filter
// reaches only the children found now. connectMenu comes later, as it needs undo_ and marks_ made
// here.
void TfHlavny::createDocument() {
    document_ = new FormDocument(parts_.config, this);
    undo_ = new FormUndo(parts_.config, *document_, this);
    recent_ = std::make_unique<RecentFiles>(parts_.settings);
    marks_ = new CompareMarks(parts_.config, form_, this);
    connect(document_, &FormDocument::changed, this, &TfHlavny::showDocument);
    showDocument();

    // A typing burst ends where the focus moves.
    connect(qApp, &QApplication::focusChanged, undo_, [this] { undo_->endBurst(); });
    for (QWidget* editor : form_.fields)
        leaveUndoKeysToTheWindow(editor);

    // The window itself takes drops through dragEnterEvent and dropEvent. A child that accepts
    // drops gets the event before the window does, hence the filter on those children.
    setAcceptDrops(true);
    auto* drops = new FileDropFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        if (w->acceptDrops())
            w->installEventFilter(drops);
}

void TfHlavny::showDocument() {
    setWindowTitle(windowTitleFor(QString::fromUtf8(look::kCaption), document_->path(),
                                  document_->isSentNotSaved()));
    // Qt shows this state at the [*] placeholder of the title, so the title is set first.
    setWindowModified(document_->isModified());
    menu_->save->setEnabled(true);
}

bool TfHlavny::maySetFormAside() {
    if (!document_->isModified())
        return true;
    const QString text = document_->path().isEmpty()
                             ? tr("The form holds changes that are in no file.")
                             : tr("The form holds changes not saved to %1.")
                                   .arg(QFileInfo(document_->path()).fileName());
    switch (parts_.boxes.askSaveChanges(this, text)) {
    case SaveChoice::Save:
        // A cancelled file dialog or a failed write comes back as false, so the caller leaves the
        // form as it is.
        return saveForm(document_->path().isEmpty());
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool TfHlavny::saveForm(bool chooseFile) {
    QString path = document_->path();
    if (chooseFile || path.isEmpty()) {
        parts_.paths.setStart(path.isEmpty() ? recent_->folder() : path);
        const auto chosen = parts_.paths.savePath(this);
        if (!chosen)
            return false;
        path = *chosen;
    }
    // Set to true as the last step inside guarded, which catches the exception of a failed write:
    // saved then stays false and markKept is not reached, so the form keeps its file and its
    // modified state.
    bool saved = false;
    guarded([&] {
        saveConfiguration(parts_.config, toPath(path));
        document_->markKept(path);
        recent_->add(path);
        fillRecentMenu();
        saved = true;
    });
    return saved;
}

void TfHlavny::saveAs() {
    saveForm(true);
}

void TfHlavny::openInto(const QString& path, const QString& step, bool keepsFile) {
    guarded([&] {
        undo_->record(step, [&] {
            openConfiguration(parts_.config, toPath(path));
            // An empty path makes the next Save ask for a file, since saveForm takes it as no
            // file.
            document_->markKept(keepsFile ? path : QString());
            // After markKept: a value mended is a change the file does not hold yet.
            offerToMendHiddenNumberFields(parts_.boxes, this, parts_.config);
        });
        if (keepsFile) {
            recent_->add(path);
            fillRecentMenu();
        }
    });
}

bool TfHlavny::openFile(const QString& path) {
    // Checked before the save question, so that nobody is asked about changes for a file that is
    // gone. Its entry leaves the recent menu as well.
    if (!QFileInfo(path).isFile()) {
        recent_->remove(path);
        fillRecentMenu();
        showCommandError(parts_.boxes, this, tr("No such file: %1").arg(path));
        return false;
    }
    if (!maySetFormAside())
        return false;
    openInto(path, tr("Open %1").arg(QFileInfo(path).fileName()), true);
    return true;
}

bool TfHlavny::openSnapshot(const QString& path, const QString& step) {
    if (!maySetFormAside())
        return false;
    openInto(path, step, false);
    return true;
}

void TfHlavny::fillRecentMenu() {
    QMenu* menu = menu_->recentMenu();
    // QMenu deletes the actions it made, and their connections go with them, so refilling does not
    // pile up entries.
    menu->clear();
    const QStringList& files = recent_->files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The number is the access key, and an ampersand in the name is doubled so that it shows
        // as itself: a&b.tvl in first place becomes "&1 a&&b.tvl".
        QAction* action = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
        action->setToolTip(path);
        action->setData(path);
        // The path is captured as a copy, because openFile can change the list that files refers
        // to.
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    menu->setEnabled(!files.isEmpty());
}

// Quit in the menu calls close and so passes here too; an ignored event keeps the window open.
void TfHlavny::closeEvent(QCloseEvent* event) {
    if (maySetFormAside())
        event->accept();
    else
        event->ignore();
}

void TfHlavny::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only where the drag was accepted on entering.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfHlavny::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

} // namespace tarvel::ui
