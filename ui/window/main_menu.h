#pragma once
// The main window's menu bar and every action of its commands, created in one
// place. Each command group connects the actions it runs to its own slots; a
// group added later puts its action into the menu it belongs to through the
// menu's accessor, e.g. dialerMenu()->addAction(...).

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tarvel::ui {

class MainMenu final : public QObject {
    Q_OBJECT

public:
    // The menu bar is a child of `window`; the window places it at its top.
    explicit MainMenu(QWidget* window);

    QMenuBar* bar() const { return bar_; }
    QMenu* fileMenu() const { return file_; }
    QMenu* recentMenu() const { return recent_; }
    QMenu* editMenu() const { return edit_; }
    QMenu* dialerMenu() const { return dialer_; }

    // File
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* exportSheet = nullptr;
    QAction* print = nullptr;
    QAction* quit = nullptr;
    // Edit
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* compare = nullptr;
    QAction* clearMarks = nullptr;
    QAction* clear = nullptr;
    // Dialer
    QAction* send = nullptr;
    QAction* read = nullptr;
    QAction* testConnection = nullptr;
    QAction* checkCable = nullptr;
    QAction* portPath = nullptr;
    QAction* history = nullptr;

private:
    QAction* add(QMenu* menu, const QString& text, const char* name);

    QMenuBar* bar_ = nullptr;
    QMenu* file_ = nullptr;
    QMenu* recent_ = nullptr;
    QMenu* edit_ = nullptr;
    QMenu* dialer_ = nullptr;
};

} // namespace tarvel::ui
