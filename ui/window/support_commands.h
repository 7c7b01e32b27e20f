#pragma once
// Help > Create a support report...: gathers what support needs (report/qt),
// adds the open form's differences against its file, and shows the report
// dialog, where the installer describes what happened and saves the zip.

#include "report/support_report.h"
#include "ui/dialogs/support_report_dialog.h"
#include "ui/window/command_context.h"

#include <QObject>

#include <functional>

class QMenu;

namespace tarvel::ui {

class DocumentCommands;

class SupportCommands final : public QObject {
    Q_OBJECT

public:
    using Gather = std::function<report::ReportInputs()>;

    // Puts the Help menu last in the menu bar.
    SupportCommands(const CommandContext& context, DocumentCommands& document);

    // What the report is made of, before the form's part; this computer's
    // unless a test or the screenshots give other inputs.
    void gatherWith(Gather gather) { gather_ = std::move(gather); }
    // Where the zip goes; the file dialog unless a test answers.
    void askPathWith(SupportReportDialog::AskPath ask) { askPath_ = std::move(ask); }
    QMenu* menu() const { return menu_; }
    // The dialog shown last; none before the first.
    SupportReportDialog* dialog() const { return dialog_; }

    // The form's part of the report: its file and where it differs from it.
    report::OpenForm openForm() const;

public slots:
    void createReport();

private:
    CommandContext context_;
    DocumentCommands& document_;
    Gather gather_;
    SupportReportDialog::AskPath askPath_;
    QMenu* menu_ = nullptr;
    SupportReportDialog* dialog_ = nullptr;
};

} // namespace tarvel::ui
