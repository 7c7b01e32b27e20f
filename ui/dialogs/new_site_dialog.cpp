/*
 * Collects the name and details of a new site and holds back OK until the name is usable. The
 * constructor builds the fields and runs check() once; after that each change of the name runs it
 * again, which sets the OK button and the problem line together.
 */
#include "ui/dialogs/new_site_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvel::ui {

NewSiteDialog::NewSiteDialog(const QString& proposed, QStringList taken, QWidget* parent)
    : QDialog(parent), taken_(std::move(taken)), name_(new QLineEdit(proposed, this)),
      customer_(new QLineEdit(this)), address_(new QLineEdit(this)), notes_(new QLineEdit(this)),
      problem_(new QLabel(this)) {
    setObjectName("newSiteDialog");
    setWindowTitle(tr("New site"));
    setMinimumWidth(420);

    name_->setObjectName("newSiteName");
    customer_->setObjectName("newSiteCustomer");
    address_->setObjectName("newSiteAddress");
    notes_->setObjectName("newSiteNotes");
    name_->setAccessibleName(tr("Name of the site"));
    customer_->setAccessibleName(tr("Customer"));
    address_->setAccessibleName(tr("Address"));
    notes_->setAccessibleName(tr("Notes"));
    problem_->setObjectName("newSiteProblem");
    problem_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName("newSiteOk");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // check() uses ok_, so the button is fetched before this connection is made.
    connect(name_, &QLineEdit::textChanged, this, &NewSiteDialog::check);

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), name_);
    form->addRow(tr("&Customer:"), customer_);
    form->addRow(tr("&Address:"), address_);
    form->addRow(tr("N&otes:"), notes_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    name_->selectAll();
    // The proposed name was set before the connection, so no signal has checked it; without this
    // call OK would be enabled even for an empty or taken proposal.
    check();
}

// Outer spaces and letter case do not count: with "Mill Lane" taken, " mill lane " is refused. An
// empty name disables OK without a message. The trimmed text is not written back, so
// name()->text() can still hold the outer spaces.
void NewSiteDialog::check() {
    const QString name = name_->text().trimmed();
    const bool taken = taken_.contains(name, Qt::CaseInsensitive);
    ok_->setEnabled(!name.isEmpty() && !taken);
    problem_->setText(taken ? tr("The library holds a site of this name already.") : QString());
    problem_->setVisible(taken);
}

} // namespace tarvel::ui
