#pragma once
// Settings: the code page of texts and the window's language, each chosen
// from a list and remembered in the program's settings.

#include "ui/window/command_context.h"

#include <QObject>
#include <QString>

#include <functional>

class QActionGroup;
class QMenu;

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::ui {

class SettingsCommands final : public QObject {
    Q_OBJECT

public:
    // Restores the remembered code page; without one the window keeps
    // TARVEL_CODEPAGE's or the system's.
    explicit SettingsCommands(const CommandContext& context);

    QMenu* menu() const { return menu_; }

    // The log's transfers record the technician named here and this computer.
    void setHistory(history::TransferLog* log);
    // Settings > Technician...: asks for the name (the dialog opens and
    // returns at once); OK remembers it.
    void chooseTechnician();
    // At the first start, with no name given by TARVEL_TECHNICIAN or kept
    // in the settings: asks once.
    void askTechnicianAtFirstStart();
    // Settings > History folder...: a folder for the history (shared by many
    // computers, say), kept in the settings and used at once by the log's
    // store, unless TARVEL_HISTORY_DIR names another. Tests answer in its place.
    using ChooseFolder = std::function<QString(QWidget* parent, const QString& start)>;
    void setChooseFolder(ChooseFolder choose) { chooseFolder_ = std::move(choose); }
    void chooseHistoryFolder();

    static constexpr const char* kCodePageKey = "texts/codePage";
    // Set once the first start has asked for the technician, answered or not.
    static constexpr const char* kTechnicianAskedKey = "technician/asked";

signals:
    // The log's store now keeps the history in a folder chosen in Settings.
    void historyMoved();

private:
    // The code page remembered in the settings, when one is.
    void restoreCodePage();
    // Settings > Code page of texts, checked on the page in use.
    void addCodePageMenu();
    // Settings > Language, checked on the remembered choice.
    void addLanguageMenu();
    // Settings > Technician... and History folder...
    void addTechnicianAndHistoryFolder();
    void chooseLanguage(const QString& code);
    void askTechnician(bool firstStart);

    CommandContext context_;
    QMenu* menu_ = nullptr;
    QActionGroup* codePages_ = nullptr;
    ChooseFolder chooseFolder_;
    history::TransferLog* log_ = nullptr;
};

} // namespace tarvel::ui
