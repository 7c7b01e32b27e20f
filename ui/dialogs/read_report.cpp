/*
 * Turns the notes left by a read into a single warning, one paragraph per field, with the caption
 * on one line and the reason below it.
 */
#include "ui/dialogs/read_report.h"

#include "ui/dialogs/error_box.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_texts.h"

#include <QCoreApplication>

namespace tarvel::ui {

void reportReadNotes(MessageBoxes& boxes, QWidget* parent, const std::vector<ReadNote>& notes) {
    if (notes.empty())
        return;
    const int count = static_cast<int>(notes.size());
    // One value has a text of its own because %n only puts in the number; choosing the plural form
    // is left to a loaded translation, and without one the text would say "1 values".
    QString text = count == 1
                       ? QCoreApplication::translate("ReadReport",
                                                     "The configuration was read, but the form "
                                                     "cannot hold one value exactly as the dialer "
                                                     "does:")
                       : QCoreApplication::translate("ReadReport",
                                                     "The configuration was read, but the form "
                                                     "cannot hold %n values exactly as the dialer "
                                                     "does:",
                                                     nullptr, count);
    for (const ReadNote& note : notes)
        text += QStringLiteral("\n\n") + fieldCaption(note.field) + QStringLiteral(":\n") +
                messageText(note.what) + QLatin1Char('.');
    boxes.warning(parent, applicationTitle(), text);
}

} // namespace tarvel::ui
