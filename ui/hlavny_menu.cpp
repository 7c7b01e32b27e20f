// The menu bar's wiring: each action runs a command of the window.

#include "ui/uHlavny.h"

#include "ui/main_menu.h"

#include <QAction>
#include <QMenu>

namespace tarvel::ui {

void TfHlavny::createMenu() {
    menu_ = new MainMenu(this);
    MainMenu& m = *menu_;
    connect(m.open, &QAction::triggered, this, &TfHlavny::btnOtvoritClick);
    connect(m.save, &QAction::triggered, this, &TfHlavny::btnUlozitClick);
    connect(m.saveAs, &QAction::triggered, this, &TfHlavny::btnUlozitClick);
    connect(m.quit, &QAction::triggered, this, &QWidget::close);
    connect(m.clear, &QAction::triggered, this, &TfHlavny::btnVycistitClick);
    connect(m.send, &QAction::triggered, this, &TfHlavny::btnOdoslatClick);
    connect(m.read, &QAction::triggered, this, &TfHlavny::btnNacitatClick);
    // Not there yet: they come with the undo stack, the compare marks, the
    // history of transfers and the configuration sheet.
    for (QAction* later :
         {m.undo, m.redo, m.compare, m.clearMarks, m.exportSheet, m.print, m.history})
        later->setEnabled(false);
    m.recentMenu()->setEnabled(false);
}

} // namespace tarvel::ui
