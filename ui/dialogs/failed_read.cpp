/*
 * Asks what to do after a read that was not fully confirmed. The box is built from the offer and
 * run modally, and the button clicked is turned into a FailedReadChoice, with Close for whatever
 * is not one of the offered buttons.
 */
#include "ui/dialogs/failed_read.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tarvel::ui {

QString openConfirmedText() {
    return QCoreApplication::translate("FailedRead", "&Open as far as confirmed");
}

QString readAgainText() {
    return QCoreApplication::translate("FailedRead", "Read again with &more passes");
}

FailedReadChoice askAfterFailedRead(QWidget* parent, const QString& caption, const QString& text,
                                    FailedReadOffer offer) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Close, parent);
    box.setObjectName(QStringLiteral("failedRead"));
    QPushButton* open = nullptr;
    QPushButton* again = nullptr;
    if (offer.openConfirmed) {
        open = box.addButton(openConfirmedText(), QMessageBox::AcceptRole);
        open->setObjectName(QStringLiteral("openConfirmed"));
    }
    if (offer.readAgain) {
        again = box.addButton(readAgainText(), QMessageBox::AcceptRole);
        again->setObjectName(QStringLiteral("readAgain"));
        box.setDefaultButton(again);
    } else {
        box.setDefaultButton(QMessageBox::Close);
    }
    box.setEscapeButton(QMessageBox::Close);
    box.exec();
    // Both added buttons have the accept role, so the one clicked is told by its pointer. A button
    // that was not offered is still null, and the null test keeps it from matching a null
    // clickedButton().
    if (open && box.clickedButton() == open)
        return FailedReadChoice::OpenConfirmed;
    if (again && box.clickedButton() == again)
        return FailedReadChoice::ReadAgain;
    return FailedReadChoice::Close;
}

} // namespace tarvel::ui
