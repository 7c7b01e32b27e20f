#include "ui/window/sheet_commands.h"

#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/form/form_document.h"
#include "ui/form/text_bytes.h"
#include "ui/sheet.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"
#include "ui/window/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvel::ui {
namespace {

// The form's file by its whole path, wherever the program was started from,
// and the site it is.
SheetHeading headingFor(const FormDocument& document) {
    return sheetHeadingOf(document.path(), QDateTime::currentDateTime(),
                          TextCodePage::instance().page());
}

} // namespace

SheetCommands::SheetCommands(const CommandContext& context, DocumentCommands& document)
    : QObject(&context.window), context_(context), document_(document) {
    connect(context_.menu.exportSheet, &QAction::triggered, this, &SheetCommands::exportSheet);
    connect(context_.menu.print, &QAction::triggered, this, &SheetCommands::printSheet);
}

void SheetCommands::exportSheet() {
    const QString& file = document_.document().path();
    // Only the last suffix is replaced: /a/site.v2.cfg suggests /a/site.v2.pdf. A form without a
    // file starts in the folder last used.
    const QString suggestion =
        file.isEmpty() ? QDir(document_.recentFiles().folder())
                             .filePath(QStringLiteral("configuration-sheet.pdf"))
                       : QFileInfo(file).path() + QLatin1Char('/') +
                             QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    const std::optional<QString> path =
        context_.parts.paths.sheetPath(&context_.window, suggestion);
    if (!path)
        return;
    QString target = *path;
    if (!isSheetName(target))
        target += ".pdf";
    if (!writeSheet(context_.parts.config, headingFor(document_.document()), target))
        showCommandError(context_.parts.boxes, &context_.window,
                         tr("Unable to write to %1").arg(target));
}

void SheetCommands::printSheet() {
    QPrinter printer(QPrinter::HighResolution);
    const QString& file = document_.document().path();
    printer.setDocName(
        file.isEmpty() ? tr("Configuration sheet")
                       : tr("Configuration sheet %1")
                             .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
    QPrintDialog dialog(&printer, &context_.window);
    dialog.setWindowTitle(tr("Print sheet"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The ui:: is needed: inside this class the plain name finds the member function, which hides
    // the free one. The heading is made after the dialog, so its time is not that of opening it.
    ui::printSheet(context_.parts.config, headingFor(document_.document()), printer);
}

} // namespace tarvel::ui
