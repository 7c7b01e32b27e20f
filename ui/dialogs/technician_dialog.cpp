/*
 * Asks for one name in a line edit and lets OK through once the name holds more than spaces. The
 * constructor does all the work: it picks the explanation by firstStart, wires the buttons and
 * sets OK's first state. The caller reads the result from name() after the dialog was accepted.
 */
#include "ui/dialogs/technician_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvel::ui {

TechnicianDialog::TechnicianDialog(const QString& current, bool firstStart, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(current, this)) {
    setObjectName("technicianDialog");
    setWindowTitle(tr("Technician"));
    setMinimumWidth(420);

    auto* why = new QLabel(
        firstStart ? tr("Welcome. Who works at this computer? Every transfer, site save and batch "
                        "row records the technician's name and the computer's, so that the office "
                        "can tell who programmed a dialer and when. Settings > Technician... "
                        "changes it later.")
                   : tr("Every transfer, site save and batch row records this name and the "
                        "computer's."),
        this);
    why->setWordWrap(true);
    name_->setObjectName("technicianName");
    name_->setAccessibleName(tr("Technician's name"));
    // The recorded name starts out selected, so typing replaces it.
    name_->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName("technicianOk");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Trimming serves this test alone: "  " keeps OK disabled, while the text in the edit keeps
    // its spaces for whoever reads it.
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ok_->setEnabled(!text.trimmed().isEmpty()); });
    // The edit got its text before the connection was made, so no signal has set the button yet.
    ok_->setEnabled(!current.trimmed().isEmpty());

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), name_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(why);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

} // namespace tarvel::ui
