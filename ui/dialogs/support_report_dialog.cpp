/*
 * Builds a report from the inputs given at creation plus what the user types and ticks, shows it,
 * and writes it as a zip. The preview and the saved file both come from entries(), so they follow
 * the same description and tick. Each edit rebuilds the preview, and save() builds the entries
 * afresh after the path is chosen. The dialog stays open after a save and tells the outcome in its
 * own label.
 */
#include "ui/dialogs/support_report_dialog.h"

#include "report/zip_archive.h"
#include "ui/dialogs/local_path.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvel::ui {

SupportReportDialog::SupportReportDialog(report::ReportInputs inputs, AskPath askPath,
                                         QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs)), askPath_(std::move(askPath)) {
    setObjectName(kSupportReportDialog);
    setWindowTitle(tr("Create a support report"));
    auto* layout = new QVBoxLayout(this);
    auto* asked = new QLabel(tr("&What happened? Your words go into the report:"), this);
    layout->addWidget(asked);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName("supportDescription");
    // Tab moves on to the next control instead of typing a tab character into the description.
    description_->setTabChangesFocus(true);
    description_->setMaximumHeight(90);
    // The label's & shortcut works through its buddy: it puts the focus into the description.
    asked->setBuddy(description_);
    layout->addWidget(description_);
    includeValues_ = new QCheckBox(tr("&Include phone numbers and SMS texts as they are"), this);
    includeValues_->setObjectName("supportIncludeValues");
    layout->addWidget(includeValues_);
    auto* shown = new QLabel(tr("What goes into the report (nothing is sent anywhere):"), this);
    layout->addWidget(shown);
    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName("supportPreview");
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    preview_->setMinimumSize(640, 300);
    shown->setBuddy(preview_);
    layout->addWidget(preview_, 1);
    outcome_ = new QLabel(this);
    outcome_->setObjectName("supportOutcome");
    outcome_->setWordWrap(true);
    layout->addWidget(outcome_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* saveButton =
        buttons->addButton(tr("&Save report..."), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName("supportSave");
    saveButton->setDefault(true);
    // The click goes straight to save(), and the box's accepted signal is left unconnected, so
    // saving does not close the dialog and the outcome can be read. Close comes through rejected.
    connect(saveButton, &QPushButton::clicked, this, &SupportReportDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(description_, &QPlainTextEdit::textChanged, this, &SupportReportDialog::showPreview);
    connect(includeValues_, &QCheckBox::toggled, this, &SupportReportDialog::showPreview);
    // The signals above fire on changes alone, so the first preview is filled in here, once all
    // the widgets it reads exist.
    showPreview();
}

// Works on a copy, so inputs_ keeps what the caller gave and each call starts from it again.
std::vector<report::ReportEntry> SupportReportDialog::entries() const {
    report::ReportInputs inputs = inputs_;
    inputs.description = description_->toPlainText().toStdString();
    inputs.includeValues = includeValues_->isChecked();
    return report::reportEntries(inputs);
}

QString SupportReportDialog::previewText() const {
    return preview_->toPlainText();
}

void SupportReportDialog::showPreview() {
    preview_->setPlainText(QString::fromStdString(report::reportPreview(entries())));
}

void SupportReportDialog::save() {
    // An unset askPath_ counts as no choice, as does an empty path: nothing is written and the
    // last outcome stays on show.
    const std::optional<QString> path = askPath_ ? askPath_(this) : std::nullopt;
    if (!path || path->isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(*path);
    const std::string why = report::writeZip(toPath(*path), entries());
    // An empty string from writeZip() means success. On failure written_ keeps the path of the
    // last zip that was written, if there was one.
    if (!why.empty()) {
        showOutcome(tr("The report could not be written to %1: %2")
                        .arg(shown, QString::fromStdString(why)));
        return;
    }
    written_ = *path;
    showOutcome(tr("The report was written to %1. Hand it to whoever helps you; nothing "
                   "was sent anywhere.")
                    .arg(shown));
}

void SupportReportDialog::showOutcome(const QString& text) {
    outcome_->setText(text);
    // A window does not grow by itself for the lines of a wrapped label: the
    // outcome would be drawn over the preview.
    layout()->activate();
    // activate() comes first so the layout counts the new text. The width stays and the height
    // just grows: if 548 is needed at a height of 520 the dialog becomes 548 high, and a shorter
    // message later does not shrink it.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

} // namespace tarvel::ui
