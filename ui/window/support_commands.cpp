/*
 * Builds the support report from two parts: what a replaceable gatherer returns, and the open form
 * compared with its file on disk. The constructor sets the default gatherer and zip path question
 * and adds the menu action; creating a report then runs the gatherer, fills in the form's part and
 * passes the result to a new modal dialog. Both functions are looked up at each report, so a
 * replacement counts from the next one.
 */
#include "ui/window/support_commands.h"

#include "files/configuration_file.h"
#include "history/qt/history_place.h"
#include "model/configuration.h"
#include "model/configuration_diff.h"
#include "report/qt/report_inputs.h"
#include "sites/qt/sites_place.h"
#include "ui/dialogs/local_path.h"
#include "ui/form/form_document.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>

namespace tarvel::ui {

SupportCommands::SupportCommands(const CommandContext& context, DocumentCommands& document)
    : QObject(&context.window), context_(context), document_(document) {
    gather_ = [settings = context_.parts.settings] {
        const QString program = QGuiApplication::applicationDisplayName() + QLatin1Char(' ') +
                                QCoreApplication::applicationVersion();
        // Without a version the text would end in the joining space, which trimmed() drops.
        return report::gatherReportInputs({program.trimmed(), settings, history::historyFolder(),
                                           history::dataFolder(), sites::sitesFolder()});
    };
    askPath_ = [](QWidget* parent) -> std::optional<QString> {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = QFileDialog::getSaveFileName(
            parent, SupportCommands::tr("Save the support report"),
            QDir(folder).filePath(QStringLiteral("tarvel-support-report.zip")),
            SupportCommands::tr("Zip files (*.zip)"));
        // An empty path is how the file dialog reports a cancel.
        if (path.isEmpty())
            return std::nullopt;
        // "report" becomes "report.zip", while "REPORT.ZIP" stays as typed.
        return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)
                   ? path
                   : path + QStringLiteral(".zip");
    };
    menu_ = context_.menu.bar()->addMenu(tr("&Help"));
    menu_->setObjectName("menuHelp");
    QAction* create = menu_->addAction(tr("Create a support &report..."));
    create->setObjectName("actionSupportReport");
    connect(create, &QAction::triggered, this, &SupportCommands::createReport);
}

report::OpenForm SupportCommands::openForm() const {
    report::OpenForm form;
    const QString path = document_.document().path();
    // A form that has no file yet gives an empty part, with nothing to compare.
    if (path.isEmpty())
        return form;
    form.file = QDir::toNativeSeparators(path).toStdString();
    Configuration file;
    try {
        openConfiguration(file, toPath(path));
    } catch (const std::exception& e) {
        // A file that cannot be read does not stop the report: the reason follows the path in the
        // text, and no differences are filled in.
        form.file += std::string(" (cannot be read: ") + e.what() + ")";
        return form;
    }
    form.differences = differences(file, context_.parts.config);
    return form;
}

void SupportCommands::createReport() {
    context_.guarded([this] {
        report::ReportInputs inputs = gather_();
        inputs.form = openForm();
        // The last dialog outlives its exec() so that dialog() can still return it, and goes only
        // here. Gathering comes first, so if that throws, the earlier dialog remains.
        delete dialog_;
        dialog_ = new SupportReportDialog(std::move(inputs), askPath_, &context_.window);
        dialog_->exec();
    });
}

} // namespace tarvel::ui
