#pragma once
// The main window: the configuration form, the port selector and the five
// commands. It wires the pieces together; the form mirrors the configuration,
// the files, the link and the dialogs do the work.

#include "link/port_selection.h"
#include "link/transfer.h"
#include "model/configuration.h"
#include "ui/form_builder.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QScrollArea;

namespace tarvel {
class SerialLine;
class TransferDriver;
} // namespace tarvel

namespace tarvel::ui {

class FormBinding;
class MainMenu;
class MessageBoxes;
class PathProvider;
class ProgressDialog;
class TfNacitat;
class TfOdoslat;

class TfHlavny : public QWidget {
    Q_OBJECT

public:
    // What the window works with; all of it outlives the window.
    struct Parts {
        Configuration& config;
        SerialLine& line;     // the one line of both transfers and of a port change
        PortStore& portStore; // the remembered port
        std::vector<PortEntry> ports;
        PathProvider& paths;
        MessageBoxes& boxes;
    };

    explicit TfHlavny(Parts parts, QWidget* parent = nullptr);
    ~TfHlavny() override;

    const FormWidgets& form() const { return form_; }
    QComboBox* comboPort() const { return comboPort_; }
    QPushButton* button(const char* name) const;
    // The menu bar's actions and menus; commands added later put their actions there.
    MainMenu& menu() const { return *menu_; }
    TfOdoslat* sendDialog() const { return fOdoslat_; }
    TfNacitat* readDialog() const { return fNacitat_; }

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

private:
    void FormCreate();
    void createDialogs();
    QWidget* buildClient();
    void createMenu();
    void placeMenuAndForm();
    // Runs a command; an error it does not handle goes to the error box.
    void guarded(const std::function<void()>& command);
    // Starts a transfer and shows its dialog until the transfer ends or is cancelled.
    void runTransfer(ProgressDialog* dialog, const std::function<void()>& start);
    std::string portName() const;

    Parts parts_;
    FormWidgets form_;
    MainMenu* menu_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::unique_ptr<FormBinding> binding_;
    QComboBox* comboPort_ = nullptr;
    std::vector<QPushButton*> buttons_;
    TfOdoslat* fOdoslat_ = nullptr;
    TfNacitat* fNacitat_ = nullptr;
    TransferDriver* driver_ = nullptr;
    ProgressDialog* running_ = nullptr; // the dialog of the running transfer
    std::optional<TransferResult> ended_;
};

} // namespace tarvel::ui
