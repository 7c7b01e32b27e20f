#include "ui/dialogs/file_dialogs.h"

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
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode != QFileDialog::AcceptSave);
    if (QFileInfo(start).isDir())
        dialog.setDirectory(start);
    else if (!start.isEmpty())
        dialog.selectFile(start);
    else if (!last.isEmpty())
        dialog.selectFile(last);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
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
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace tarvel::ui
