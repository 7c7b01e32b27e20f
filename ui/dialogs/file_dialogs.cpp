#include "ui/dialogs/file_dialogs.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvel::ui {

namespace {
constexpr const char* kFilterTexts =
    QT_TRANSLATE_NOOP("FileDialogs", "Tarvel files(*.tvl);;All files (*.*)");
} // namespace

namespace {

// Opens the dialog in the folder of `path` (a folder, or a file there), with
// the file's name chosen. The system's dialogs start in the folder they are
// given, not in that of a file chosen in them.
// A folder that is gone (a stick unplugged) gives way to startFolder().
void startAt(QFileDialog& dialog, const QString& path) {
    const QFileInfo place(path);
    if (place.isDir()) {
        dialog.setDirectory(place.absoluteFilePath());
        return;
    }
    dialog.setDirectory(startFolder(place.absolutePath()));
    dialog.selectFile(place.fileName());
}

std::optional<QString> ask(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode,
                           QString& last, const QString& start) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile); // Open, too, takes a name that does not exist
    const QString filters = QCoreApplication::translate("FileDialogs", kFilterTexts);
    dialog.setNameFilter(filters);
    dialog.selectNameFilter(filters.section(";;", 0, 0));
    dialog.setDefaultSuffix(QStringLiteral("tvl"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode != QFileDialog::AcceptSave);
    if (!start.isEmpty())
        startAt(dialog, start);
    else if (!last.isEmpty())
        startAt(dialog, last);
    else
        startAt(dialog, startFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    last = dialog.selectedFiles().constFirst();
    return last;
}

} // namespace

QString startFolder(const QString& remembered) {
    if (!remembered.isEmpty()) {
        const QFileInfo place(remembered);
        const QFileInfo folder(place.isDir() ? place.absoluteFilePath() : place.absolutePath());
        if (place.isAbsolute() && folder.isDir())
            return folder.absoluteFilePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

const QString FileDialogs::kFilters = QString::fromLatin1(kFilterTexts);

std::optional<QString> FileDialogs::savePath(QWidget* parent) {
    return ask(parent, QObject::tr("Save configuration as"), QFileDialog::AcceptSave, lastSaved_,
               start());
}

std::optional<QString> FileDialogs::openPath(QWidget* parent) {
    return ask(parent, QObject::tr("Open configuration"), QFileDialog::AcceptOpen, lastOpened_,
               start());
}

std::optional<QString> FileDialogs::comparePath(QWidget* parent) {
    return ask(parent, QObject::tr("Compare with configuration"), QFileDialog::AcceptOpen,
               lastCompared_, start());
}

std::optional<QString> FileDialogs::sheetPath(QWidget* parent, const QString& suggestion) {
    QFileDialog dialog(parent, QObject::tr("Export sheet"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString pdf = QObject::tr("PDF files (*.pdf)");
    dialog.setNameFilters({pdf, QObject::tr("HTML files (*.html)")});
    dialog.selectNameFilter(pdf);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The chosen filter gives a name typed without extension its suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("html"));
    });
    startAt(dialog, suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace tarvel::ui
