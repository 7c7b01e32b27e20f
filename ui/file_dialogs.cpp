/*
 * Asks for a path to save or open, with one dialog set up by mode. The last accepted save path and
 * open path are kept apart, and a cancelled dialog changes neither.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tarvel::ui {
namespace {

std::optional<QString> ask(QWidget* parent, QFileDialog::AcceptMode mode, QString& last,
                           const QString& start) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile); // Open, too, takes a name that does not exist
    dialog.setNameFilter(FileDialogs::kFilters);
    dialog.selectNameFilter(FileDialogs::kFilters.section(";;", 0, 0));
    dialog.setDefaultSuffix(QStringLiteral("tvl"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Only saving asks before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode != QFileDialog::AcceptSave);
    // A start folder is opened, a start file is preselected, and the last path serves only when
    // start is empty.
    if (QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else if (!start.isEmpty())
        dialog.selectFile(start);
    else if (!last.isEmpty())
        dialog.selectFile(last);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Reached only after acceptance, so cancelling keeps the earlier path.
    last = dialog.selectedFiles().constFirst();
    return last;
}

} // namespace

const QString FileDialogs::kFilters = QStringLiteral("Tarvel files(*.tvl);;All files (*.*)");

std::optional<QString> FileDialogs::savePath(QWidget* parent) {
    return ask(parent, QFileDialog::AcceptSave, lastSaved_, start());
}

std::optional<QString> FileDialogs::openPath(QWidget* parent) {
    return ask(parent, QFileDialog::AcceptOpen, lastOpened_, start());
}

} // namespace tarvel::ui
