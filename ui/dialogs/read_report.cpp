#include "ui/dialogs/read_report.h"

#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"

namespace tarvel::ui {

void reportReadNotes(MessageBoxes& boxes, QWidget* parent, const std::vector<ReadNote>& notes) {
    if (notes.empty())
        return;
    QString text = QStringLiteral("The configuration was read, but the form cannot hold %1 "
                                  "exactly as the dialer does:")
                       .arg(notes.size() == 1 ? QStringLiteral("one value")
                                              : QStringLiteral("%1 values").arg(notes.size()));
    for (const ReadNote& note : notes)
        text += QStringLiteral("\n\n") + fieldCaption(note.field) + QStringLiteral(":\n") +
                QString::fromStdString(note.what) + QLatin1Char('.');
    boxes.warning(parent, applicationTitle(), text);
}

} // namespace tarvel::ui
