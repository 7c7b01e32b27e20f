#pragma once
// Help > Create a support report...: the installer writes what happened,
// chooses whether phone numbers and SMS texts go in as they are, sees what
// the report holds, and only then saves it as a zip. Nothing is sent.

#include "report/support_report.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace tarvel::ui {

inline constexpr const char* kSupportReportDialog = "supportReportDialog";

class SupportReportDialog final : public QDialog {
    Q_OBJECT

public:
    // Where to save the zip; none: the installer did not choose.
    using AskPath = std::function<std::optional<QString>(QWidget* parent)>;

    SupportReportDialog(report::ReportInputs inputs, AskPath askPath, QWidget* parent = nullptr);

    // What goes into the report as it stands now.
    std::vector<report::ReportEntry> entries() const;
    QString previewText() const;
    QPlainTextEdit* description() const { return description_; }
    QCheckBox* includeValues() const { return includeValues_; }
    // The zip last written; empty before.
    const QString& written() const { return written_; }

public slots:
    // Asks where, then writes; an error stays in the dialog.
    void save();

private:
    void showPreview();
    // The outcome of a save, with room for its lines.
    void showOutcome(const QString& text);

    report::ReportInputs inputs_;
    AskPath askPath_;
    QPlainTextEdit* description_ = nullptr;
    QCheckBox* includeValues_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QLabel* outcome_ = nullptr;
    QString written_;
};

} // namespace tarvel::ui
