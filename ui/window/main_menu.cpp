/*
 * Builds the whole menu bar in one pass of the constructor: each menu joins the bar and is then
 * filled from top to bottom, so the order of the calls is the order on screen. Every command goes
 * through add(), which names the action and sets its shortcut context; the constructor then gives
 * keys to some of them. Nothing is connected here, so triggering an action has no effect until
 * another object listens to it.
 */
#include "ui/window/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tarvel::ui {

// The menus' Alt keys stay clear of the buttons' (S, O, R, L, E): "Edit" is
// opened with Alt+I, so that Alt+E still sends.
MainMenu::MainMenu(QWidget* window) : QObject(window), bar_(new QMenuBar(window)) {
    bar_->setObjectName("mainMenu");

    file_ = bar_->addMenu(tr("&File"));
    file_->setObjectName("menuFile");
    open = add(file_, tr("&Open..."), "actionOpen");
    open->setShortcut(QKeySequence::Open);
    recent_ = file_->addMenu(tr("Recent &files"));
    recent_->setObjectName("menuRecent");
    file_->addSeparator();
    save = add(file_, tr("&Save"), "actionSave");
    save->setShortcut(QKeySequence::Save);
    saveAs = add(file_, tr("Save &as..."), "actionSaveAs");
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file_->addSeparator();
    exportSheet = add(file_, tr("&Export sheet..."), "actionExportSheet");
    print = add(file_, tr("&Print..."), "actionPrint");
    print->setShortcut(QKeySequence::Print);
    file_->addSeparator();
    quit = add(file_, tr("&Quit"), "actionQuit");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    edit_ = bar_->addMenu(tr("Ed&it"));
    edit_->setObjectName("menuEdit");
    undo = add(edit_, tr("&Undo"), "actionUndo");
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo = add(edit_, tr("&Redo"), "actionRedo");
    // The menu shows the first sequence, Ctrl+Shift+Z; Ctrl+Y works as well.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit_->addSeparator();
    compare = add(edit_, tr("&Compare with..."), "actionCompare");
    clearMarks = add(edit_, tr("Clear &marks"), "actionClearMarks");
    edit_->addSeparator();
    clear = add(edit_, tr("C&lear form"), "actionClear");

    dialer_ = bar_->addMenu(tr("&Dialer"));
    dialer_->setObjectName("menuDialer");
    send = add(dialer_, tr("S&end to dialer"), "actionSend");
    read = add(dialer_, tr("&Read from dialer"), "actionRead");
    testConnection = add(dialer_, tr("&Test connection"), "actionTestConnection");
    checkCable = add(dialer_, tr("&Check the cable..."), "actionCheckCable");
    portPath = add(dialer_, tr("&Port path..."), "actionPortPath");
    dialer_->addSeparator();
    history = add(dialer_, tr("&History..."), "actionHistory");
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
}

QAction* MainMenu::add(QMenu* menu, const QString& text, const char* name) {
    auto* action = menu->addAction(text);
    // Unlike the text, the name is not translated, so the action can be looked up by it in any
    // language.
    action->setObjectName(name);
    // Shortcuts work wherever the focus is in the window.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace tarvel::ui
