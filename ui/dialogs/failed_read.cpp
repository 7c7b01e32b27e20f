/*
 * Puts two questions to the installer about a read that left fields unconfirmed.
 * askAfterFailedRead() builds its own message box from the offers and turns the button clicked
 * into a choice. goOnNotConfirmed() comes later, before the form is used, and asks through
 * MessageBoxes, so a recorder can answer it in tests.
 */
#include "ui/dialogs/failed_read.h"
#include "ui/dialogs/error_box.h"
#include "ui/form/form_texts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tarvel::ui {

// These are free functions without a tr() of their own, so they name the translation context
// "FailedRead" themselves.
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
    // Stays null when the button is not offered, which the checks after exec() rely on.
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
    // Set explicitly because the box can hold up to three buttons; Escape then gives Close
    // whatever was offered.
    box.setEscapeButton(QMessageBox::Close);
    box.exec();
    // The null test matters: clickedButton() may be null too, and two nulls would compare equal
    // and pass for a button that was not there.
    if (open && box.clickedButton() == open)
        return FailedReadChoice::OpenConfirmed;
    if (again && box.clickedButton() == again)
        return FailedReadChoice::ReadAgain;
    return FailedReadChoice::Close;
}

bool goOnNotConfirmed(MessageBoxes& boxes, QWidget* parent, std::size_t notConfirmed,
                      NotConfirmedUse use) {
    // Nothing is in doubt, so no box appears.
    if (notConfirmed == 0)
        return true;
    // One field has a sentence of its own, as %n only puts in the number: without a loaded
    // translation, 1 would read "1 fields". translate() takes the count as an int.
    const int count = static_cast<int>(notConfirmed);
    const QString said =
        count == 1
            ? QCoreApplication::translate("FailedRead",
                                          "1 field of this form was not confirmed by the read: it "
                                          "still holds the form's earlier value, which the dialer "
                                          "may not hold.")
            : QCoreApplication::translate(
                  "FailedRead",
                  "%n fields of this form were not confirmed by the read: they still hold "
                  "the form's earlier values, which the dialer may not hold.",
                  nullptr, count);
    const QString asked =
        use == NotConfirmedUse::Save
            ? QCoreApplication::translate("FailedRead", "Save the form all the same?")
            : QCoreApplication::translate("FailedRead",
                                          "Send the form to the dialer all the same?");
    return boxes.question(parent, applicationTitle(), said + QStringLiteral("\n\n") + asked);
}

} // namespace tarvel::ui
