// The menu bar's wiring: each action runs a command of the window.

#include "ui/window/uHlavny.h"

#include "ui/dialogs/read_back_option.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_undo.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>

namespace tarvel::ui {

void TfHlavny::createMenu() {
    menu_ = new MainMenu(this);
    MainMenu& m = *menu_;
    connect(m.open, &QAction::triggered, this, &TfHlavny::btnOtvoritClick);
    connect(m.save, &QAction::triggered, this, &TfHlavny::btnUlozitClick);
    connect(m.saveAs, &QAction::triggered, this, &TfHlavny::saveAs);
    connect(m.quit, &QAction::triggered, this, &QWidget::close);
    connect(m.clear, &QAction::triggered, this, &TfHlavny::btnVycistitClick);
    connect(m.compare, &QAction::triggered, this, &TfHlavny::compareWithFile);
    connect(m.send, &QAction::triggered, this, &TfHlavny::btnOdoslatClick);
    connect(m.read, &QAction::triggered, this, &TfHlavny::btnNacitatClick);
    connect(m.testConnection, &QAction::triggered, this, &TfHlavny::testConnection);
    connect(m.history, &QAction::triggered, this, &TfHlavny::showHistory);
    readBackOption_ = new ReadBackOption(parts_.settings, this);
    m.dialerMenu()->insertAction(m.history, readBackOption_->action());
    m.dialerMenu()->insertSeparator(m.history);
    connect(m.exportSheet, &QAction::triggered, this, &TfHlavny::exportSheet);
    connect(m.print, &QAction::triggered, this, &TfHlavny::printSheet);
    m.history->setEnabled(false); // until a history is given
}

// The parts that need the form and its document.
void TfHlavny::connectMenu() {
    MainMenu& m = *menu_;
    QUndoStack& stack = undo_->stack();
    connect(m.undo, &QAction::triggered, undo_, &FormUndo::undo);
    connect(m.redo, &QAction::triggered, undo_, &FormUndo::redo);
    // The menu is the receiver: the stack still reports when it goes down with the window.
    auto showSteps = [menu = menu_, &stack] {
        menu->undo->setEnabled(stack.canUndo());
        menu->undo->setText(stack.canUndo() ? tr("&Undo %1").arg(stack.undoText()) : tr("&Undo"));
        menu->redo->setEnabled(stack.canRedo());
        menu->redo->setText(stack.canRedo() ? tr("&Redo %1").arg(stack.redoText()) : tr("&Redo"));
    };
    connect(&stack, &QUndoStack::indexChanged, menu_, showSteps);
    showSteps();

    connect(m.clearMarks, &QAction::triggered, this, [this] {
        marks_->clear();
        if (differences_)
            differences_->hide(); // its list is what the marks were
    });
    auto showMarks = [menu = menu_, marks = marks_] {
        menu->clearMarks->setEnabled(marks->count() > 0);
    };
    connect(marks_, &CompareMarks::changed, menu_, showMarks);
    showMarks();
    fillRecentMenu();
}

} // namespace tarvel::ui
