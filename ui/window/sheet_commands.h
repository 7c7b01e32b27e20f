#pragma once
// Export sheet and Print: the configuration sheet of the form, as a file or on paper.

#include "ui/window/command_context.h"

#include <QObject>

namespace tarvel::ui {

class DocumentCommands;

class SheetCommands final : public QObject {
    Q_OBJECT

public:
    SheetCommands(const CommandContext& context, DocumentCommands& document);

    // To a PDF or HTML file.
    void exportSheet();
    void printSheet();

private:
    CommandContext context_;
    DocumentCommands& document_;
};

} // namespace tarvel::ui
