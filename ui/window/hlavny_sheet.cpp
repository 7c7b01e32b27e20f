// Export sheet and Print: the configuration sheet of the form, as a file or on paper.

#include "ui/window/uHlavny.h"

#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/form/form_document.h"
#include "ui/sheet.h"
#include "ui/window/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvel::ui {
namespace {

// A form that has no file gets an empty name. The time is taken at each call, so it tells when the
// sheet was made, not when the form was saved.
SheetHeading headingFor(const FormDocument& document) {
    return {document.path().isEmpty() ? QString() : QFileInfo(document.path()).fileName(),
            QDateTime::currentDateTime()};
}

} // namespace

void TfHlavny::exportSheet() {
    const QString& file = document_->path();
    // Only the last suffix is replaced: /jobs/house.v2.cfg suggests /jobs/house.v2.pdf. A form
    // without a file starts in the recent folder.
    const QString suggestion =
        file.isEmpty() ? QDir(recent_->folder()).filePath(QStringLiteral("configuration-sheet.pdf"))
                       : QFileInfo(file).path() + QLatin1Char('/') +
                             QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    const std::optional<QString> path = parts_.paths.sheetPath(this, suggestion);
    if (!path)
        return;
    QString target = *path;
    // The suffix is settled before writing, so the error message below names the file that was
    // really tried.
    if (!isSheetName(target))
        target += ".pdf";
    if (!writeSheet(parts_.config, headingFor(*document_), target))
        showCommandError(parts_.boxes, this, tr("Unable to write to %1").arg(target));
}

void TfHlavny::printSheet() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Configuration sheet %1").arg(QFileInfo(document_->path()).fileName()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print sheet"));
    // The dialog works on this same printer object, so the settings accepted in it are in force
    // when the sheet is drawn.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The ui:: prefix is needed: inside this method the plain name finds the member printSheet(),
    // which hides the free function.
    ui::printSheet(parts_.config, headingFor(*document_), printer);
}

} // namespace tarvel::ui
