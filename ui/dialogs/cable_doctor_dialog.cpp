/*
 * Asks a function supplied by the caller for the state of the system, has it diagnosed, and shows
 * the outcome as HTML in a text browser. The constructor builds the widgets and then runs
 * lookAgain() once; the button runs the same method again. A run replaces the whole page and the
 * finding count together, so the two stay in step.
 */
#include "ui/dialogs/cable_doctor_dialog.h"

#include "doctor/diagnosis.h"
#include "ui/form/form_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvel::ui {

CableDoctorDialog::CableDoctorDialog(Look look, std::string port, QWidget* parent)
    : QDialog(parent), look_(std::move(look)), port_(std::move(port)) {
    setObjectName(kCableDoctorDialog);
    setWindowTitle(tr("Check the cable"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("What keeps the cable from working, and what to do:"), this);
    heading->setObjectName("cableDoctorHeading");
    layout->addWidget(heading);
    view_ = new QTextBrowser(this);
    // A click on a link must not load another page in place of the findings.
    view_->setOpenLinks(false);
    view_->setMinimumSize(520, 280);
    heading->setBuddy(view_);
    layout->addWidget(view_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open on a click, while Close has the reject role and ends
    // it.
    QPushButton* again = buttons->addButton(tr("Check &again"), QDialogButtonBox::ActionRole);
    connect(again, &QPushButton::clicked, this, &CableDoctorDialog::lookAgain);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Comes last because it writes to view_. look_ thus runs before the dialog is shown, and must
    // hold a callable or the call throws.
    lookAgain();
}

void CableDoctorDialog::lookAgain() {
    const doctor::SystemFacts facts = look_();
    std::vector<doctor::Finding> found = doctor::diagnose(facts);
    // The window's port first, then the rest as the system lists them.
    std::stable_partition(found.begin(), found.end(), [this](const doctor::Finding& f) {
        // An empty port_ must match nothing, or findings without a port would move to the front.
        // With port_ COM5, the order COM3, COM5, COM4 becomes COM5, COM3, COM4.
        return !port_.empty() && f.port == port_;
    });
    findings_ = static_cast<int>(found.size());
    QString html;
    for (const doctor::Finding& f : found) {
        QString where = QString::fromStdString(f.port);
        if (!f.device.empty())
            where += (where.isEmpty() ? QString() : QStringLiteral(", ")) +
                     QString::fromStdString(f.device);
        // The texts are escaped so that "<" or "&" in them shows as typed. One arg() call fills
        // all three places at once, so a "%2" inside a device name is left alone.
        html += QStringLiteral("<p><b>%1</b><br>%2<br><i>%3</i></p>")
                    .arg(where.toHtmlEscaped(), messageText(f.what).toHtmlEscaped(),
                         messageText(f.advice).toHtmlEscaped());
    }
    if (found.empty()) {
        const std::vector<std::string> seen = doctor::lookedAt(facts);
        html = QStringLiteral("<p><b>%1</b></p>")
                   .arg(seen.empty() ? tr("No trouble found; no USB serial adapter is plugged in.")
                                     : tr("No trouble found."));
        for (const std::string& item : seen)
            html += QStringLiteral("<p>%1</p>").arg(QString::fromStdString(item).toHtmlEscaped());
        html += QStringLiteral("<p><i>%1</i></p>")
                    .arg(tr("Should the dialer still not answer, check that it is powered and "
                            "that the cable sits firmly in both connectors.")
                             .toHtmlEscaped());
    }
    view_->setHtml(html);
}

QString CableDoctorDialog::shownText() const {
    return view_->toPlainText();
}

} // namespace tarvel::ui
