#pragma once
// The main window: the configuration form, the port selector, the buttons and
// the menu. It lays them out and wires them; each group of commands is an
// object of its own that owns its state (see command_context.h), and the
// buttons' slots are thin entry points into them.

#include "ui/form/form_builder.h"
#include "ui/window/command_context.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QScrollArea;

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::ui {

class CompareCommands;
class CompareMarks;
class DifferencesWindow;
class DocumentCommands;
class FormBinding;
class FormDocument;
class FormUndo;
class BatchCommands;
class HistoryCommands;
class HistoryWindow;
class MainMenu;
class PortCommands;
class ReadBackOption;
class RecentFiles;
class RecoveryCommands;
class CableCommands;
class SupportCommands;
class SettingsCommands;
class SheetCommands;
class SiteCommands;
class TfNacitat;
class TfOdoslat;
class TransferCommands;
class VerifyReport;

class TfHlavny : public QWidget {
    Q_OBJECT

public:
    using Parts = WindowParts;

    explicit TfHlavny(Parts parts, QWidget* parent = nullptr);
    ~TfHlavny() override;

    // Keeps every completed transfer in `log`'s history and lists it in the
    // History window; without one, nothing is kept.
    void setHistory(history::TransferLog* log);
    // Opens `path` into the form as Open does, after asking to save changes.
    // False when the user kept the form.
    bool openFile(const QString& path);
    // Asks for the technician's name when none was ever given.
    void askTechnicianAtFirstStart();

    // What the program and the tests look at.
    const FormWidgets& form() const { return form_; }
    QComboBox* comboPort() const { return comboPort_; }
    QPushButton* button(const char* name) const;
    // The menu bar's actions and menus; command groups put their actions there.
    MainMenu& menu() const { return *menu_; }
    FormDocument& document() const;
    FormUndo& undoSteps() const;
    RecentFiles& recentFiles() const;
    CompareMarks& marks() const;
    // The list of the last Compare with...; none before the first.
    DifferencesWindow* differencesWindow() const;
    // The History window; none before it was first shown.
    HistoryWindow* historyWindow() const;
    // File > Sites..., Save as template..., Edit > Apply template...
    SiteCommands& sites() const { return *sites_; }
    // Dialer > Check the cable...
    CableCommands& cable() const { return *cable_; }
    // Help > Create a support report...
    SupportCommands& support() const { return *support_; }
    // The form copied until it is saved, and the forms recovered at start.
    RecoveryCommands& recovery() const { return *recovery_; }
    TfOdoslat* sendDialog() const;
    TfNacitat* readDialog() const;
    // "Read back and compare after sending", in the Dialer menu.
    ReadBackOption& readBackOption() const;
    // What the last read-back after a send found; none before the first.
    VerifyReport* verifyReport() const;

public slots:
    void btnOdoslatClick();  // Send
    void btnNacitatClick();  // Read
    void btnUlozitClick();   // Save
    void btnOtvoritClick();  // Open
    void btnVycistitClick(); // Clear
    void comboPortChange(int index);
    // Re-opens the line on the selector's port; the line's error passes to the caller.
    void Initialize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    QWidget* buildClient();
    void placeMenuAndForm();
    std::vector<ScreenArea> screens() const;
    void placeOnScreen();
    // Keeps the window's place on its screen for the next start.
    void rememberPlace();

    Parts parts_;
    FormWidgets form_;
    MainMenu* menu_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::unique_ptr<CommandPanel> commands_; // the buttons, kept in sight
    QComboBox* comboPort_ = nullptr;
    std::vector<QPushButton*> buttons_;
    std::unique_ptr<FormBinding> binding_;
    std::optional<CommandContext> context_;
    // The command groups, in the order they are built; each sees those before it.
    DocumentCommands* document_ = nullptr;
    CompareCommands* compare_ = nullptr;
    PortCommands* ports_ = nullptr;
    CableCommands* cable_ = nullptr;
    TransferCommands* transfers_ = nullptr;
    SheetCommands* sheet_ = nullptr;
    SettingsCommands* settings_ = nullptr;
    HistoryCommands* history_ = nullptr;
    BatchCommands* batch_ = nullptr;
    SiteCommands* sites_ = nullptr;
    SupportCommands* support_ = nullptr;
    RecoveryCommands* recovery_ = nullptr;
};

} // namespace tarvel::ui
