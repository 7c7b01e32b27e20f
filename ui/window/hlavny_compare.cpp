// Compare with...: the fields where the form differs from a file (or from a
// snapshot the history hands over) are marked in the form and listed.

#include "ui/window/uHlavny.h"

#include "files/configuration_file.h"
#include "model/configuration_diff.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/local_path.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_document.h"
#include "ui/window/recent_files.h"

#include <QFileInfo>
#include <QScreen>

#include <algorithm>

namespace tarvel::ui {

void TfHlavny::compareWith(const Configuration& other, const QString& otherName) {
    const auto found = differences(parts_.config, other);
    marks_->show(found, otherName);
    if (!differences_) {
        differences_ = new DifferencesWindow(this);
        connect(differences_, &DifferencesWindow::fieldChosen, this,
                [this](FieldId field) { marks_->showField(field); });
        // Beside the form, so that the marks stay in sight, as far as the screen allows.
        QPoint place = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* shown = screen()) {
            const QRect room = shown->availableGeometry();
            place.setX(std::clamp(place.x(), room.left(), room.right() - differences_->width()));
            place.setY(std::clamp(place.y(), room.top(), room.bottom() - differences_->height()));
        }
        differences_->move(place);
    }
    differences_->showDifferences(found, otherName);
    differences_->show();
    differences_->raise();
}

void TfHlavny::compareWithFile() {
    parts_.paths.setStart(document_->path().isEmpty() ? recent_->folder() : document_->path());
    const auto path = parts_.paths.openPath(this);
    if (!path)
        return;
    guarded([&] {
        if (!QFileInfo(*path).isFile())
            throw std::runtime_error(tr("No such file: %1").arg(*path).toStdString());
        Configuration other;
        openConfiguration(other, toPath(*path));
        compareWith(other, QFileInfo(*path).fileName());
    });
}

} // namespace tarvel::ui
