// Export sheet and Print: the configuration sheet of the form, as a file or on paper.

#include "ui/uHlavny.h"

#include "ui/error_box.h"
#include "ui/form_document.h"
#include "ui/sheet.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvel::ui {

void TfHlavny::exportSheet() {
    const QFileInfo form(document_->path());
    // A form in /sites/house.v2.cfg suggests /sites/house.v2.pdf, as completeBaseName drops only
    // the last suffix. A form without a file suggests nothing.
    const QString suggested = form.fileName().isEmpty()
                                  ? QString()
                                  : form.absolutePath() + "/" + form.completeBaseName() + ".pdf";
    QString path = QFileDialog::getSaveFileName(this, tr("Export sheet"), suggested,
                                                tr("PDF document (*.pdf);;Web page (*.html)"));
    if (path.isEmpty())
        return;
    // writeSheet picks the format by the name's ending, so a name without a known one gets .pdf:
    // "plan.v2" becomes "plan.v2.pdf", "plan.htm" stays.
    if (!isSheetName(path))
        path += ".pdf";
    if (!writeSheet(parts_.config, {document_->path(), QDateTime::currentDateTime()}, path))
        showCommandError(parts_.boxes, this, tr("Unable to write to %1").arg(path));
}

void TfHlavny::printSheet() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Configuration sheet %1").arg(QFileInfo(document_->path()).fileName()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The full qualification is needed: inside the class the bare name finds this member function,
    // which hides the free one and takes no arguments.
    tarvel::ui::printSheet(parts_.config, {document_->path(), QDateTime::currentDateTime()},
                           printer);
}

} // namespace tarvel::ui
