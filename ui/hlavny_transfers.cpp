// Send and Read: the link's driver runs the transfer, the dialog shows it.

#include "ui/uHlavny.h"

#include "ui/error_box.h"
#include "ui/uNacitat.h"
#include "ui/uOdoslat.h"

namespace tarvel::ui {

void TfHlavny::createDialogs() {
    fOdoslat_ = new TfOdoslat(this);
    fNacitat_ = new TfNacitat(this);
}

// Not wired to the link yet.
void TfHlavny::btnOdoslatClick() {
    showCommandError(parts_.boxes, this, QStringLiteral("Send is not available yet"));
}

void TfHlavny::btnNacitatClick() {
    showCommandError(parts_.boxes, this, QStringLiteral("Read is not available yet"));
}

} // namespace tarvel::ui
