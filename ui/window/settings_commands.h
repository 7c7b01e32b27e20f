#pragma once
// Settings: the code page of texts and the window's language, each chosen
// from a list and remembered in the program's settings.

#include "ui/window/command_context.h"

#include <QObject>

class QActionGroup;
class QMenu;

namespace tarvel::ui {

class SettingsCommands final : public QObject {
    Q_OBJECT

public:
    // Restores the remembered code page; without one the window keeps
    // TARVEL_CODEPAGE's or the system's.
    explicit SettingsCommands(const CommandContext& context);

    QMenu* menu() const { return menu_; }

    static constexpr const char* kCodePageKey = "texts/codePage";

private:
    void chooseLanguage(const QString& code);

    CommandContext context_;
    QMenu* menu_ = nullptr;
    QActionGroup* codePages_ = nullptr;
};

} // namespace tarvel::ui
