#pragma once
// The main window: the configuration form, the port selector and the five
// commands. It wires the pieces together; the form mirrors the configuration,
// the files, the link and the dialogs do the work.

#include "link/port_selection.h"
#include "link/transfer.h"
#include "model/configuration.h"
#include "ui/form/form_builder.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class QScrollArea;
class QSettings;

namespace tarvel {
class SerialLine;
class TransferDriver;
struct LocalTime;
} // namespace tarvel

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::ui {

class CompareMarks;
class DifferencesWindow;
class FormBinding;
class FormDocument;
class FormUndo;
class HistoryWindow;
class MainMenu;
class MessageBoxes;
class PathProvider;
class ProgressDialog;
class RecentFiles;
class TfNacitat;
class TfOdoslat;
class ReadBackOption;
class VerifyReport;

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
        // The recent files and the last folder; none: kept for this run only.
        QSettings* settings = nullptr;
        // Lists the ports again, for a list that follows cables plugged in and
        // pulled; none: the list stays as given.
        std::function<std::vector<PortEntry>()> listPorts = {};
        // listPorts is safe on another thread and runs there, off the event loop.
        bool listPortsInBackground = false;
    };

    explicit TfHlavny(Parts parts, QWidget* parent = nullptr);
    ~TfHlavny() override;

    const FormWidgets& form() const { return form_; }
    QComboBox* comboPort() const { return comboPort_; }
    QPushButton* button(const char* name) const;
    // The menu bar's actions and menus; commands added later put their actions there.
    MainMenu& menu() const { return *menu_; }
    FormDocument& document() const { return *document_; }
    FormUndo& undoSteps() const { return *undo_; }
    CompareMarks& marks() const { return *marks_; }
    RecentFiles& recentFiles() const { return *recent_; }
    // The list of the last Compare with...; none before the first.
    DifferencesWindow* differencesWindow() const { return differences_; }

    // Opens `path` into the form as Open does, after asking to save changes.
    // False when the user kept the form.
    bool openFile(const QString& path);
    // Opens a stored snapshot into the form: asks to save changes first and is
    // one undo step named `step`; the form belongs to no file afterwards, so
    // that Save never writes into the store.
    bool openSnapshot(const QString& path, const QString& step);
    // Marks the fields where the form differs from `other` and lists them.
    void compareWith(const Configuration& other, const QString& otherName);
    // Asks "Save changes?" when the form is modified; false when the user
    // cancels or the save fails, true when the form may be replaced.
    bool maySetFormAside();
    // Keeps every completed transfer in `log`'s history and lists it in the
    // History window; without one, nothing is kept.
    void setHistory(history::TransferLog* log);
    // The History window; none before it was first shown.
    HistoryWindow* historyWindow() const { return history_; }
    TfOdoslat* sendDialog() const { return fOdoslat_; }
    TfNacitat* readDialog() const { return fNacitat_; }
    // "Read back and compare after sending", in the Dialer menu.
    ReadBackOption& readBackOption() const { return *readBackOption_; }
    // What the last read-back after a send found; none before the first.
    VerifyReport* verifyReport() const { return verifyReport_; }

public slots:
    void btnOdoslatClick();  // Send
    void btnNacitatClick();  // Read
    void btnUlozitClick();   // Save
    void btnOtvoritClick();  // Open
    void btnVycistitClick(); // Clear
    void saveAs();
    void compareWithFile();
    void showHistory();
    void exportSheet(); // to a PDF or HTML file
    void printSheet();
    void comboPortChange(int index);
    // Re-opens the line on the selector's port; the line's error passes to the caller.
    void Initialize();
    // Wakes the dialer on the selector's port and says whether it answered.
    void testConnection();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    // The port list follows the ports the system has, except during a transfer.
    void watchPorts();
    void createDialogs();
    QWidget* buildClient();
    void createMenu();
    void connectMenu();
    void createDocument();
    void showDocument();
    void fillRecentMenu();
    // Saves to the form's file, or to one the user chooses; false when
    // cancelled or failed.
    bool saveForm(bool chooseFile);
    // Opens `path` into the form as one undo step; `keepsFile`: the form
    // belongs to that file afterwards.
    void openInto(const QString& path, const QString& step, bool keepsFile);
    void placeMenuAndForm();
    // Runs a command; an error it does not handle goes to the error box.
    void guarded(const std::function<void()>& command);
    // Starts a transfer and shows its dialog until the transfer ends or is
    // cancelled; `reportNotes`: a completed read tells what the form could not
    // take as the dialer holds it.
    void runTransfer(ProgressDialog* dialog, const std::function<void()>& start,
                     bool reportNotes = true);
    // After a completed Send, when the option is on: reads the dialer back into
    // a configuration of its own and reports how it compares with `sent`.
    void readBackAfterSend(const Configuration& sent, const LocalTime& time);
    std::string portName() const;
    // The history's side of a transfer; a failure to keep one is shown, the
    // transfer stands.
    void keepBeforeSend();
    void keepSent();
    void keepRead();

    Parts parts_;
    FormWidgets form_;
    MainMenu* menu_ = nullptr;
    FormDocument* document_ = nullptr;
    FormUndo* undo_ = nullptr;
    CompareMarks* marks_ = nullptr;
    std::unique_ptr<RecentFiles> recent_;
    DifferencesWindow* differences_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::unique_ptr<FormBinding> binding_;
    QComboBox* comboPort_ = nullptr;
    std::vector<QPushButton*> buttons_;
    TfOdoslat* fOdoslat_ = nullptr;
    TfNacitat* fNacitat_ = nullptr;
    TransferDriver* driver_ = nullptr;
    ProgressDialog* running_ = nullptr; // the dialog of the running transfer
    ProgressDialog* fTest_ = nullptr;   // Test connection's
    std::optional<TransferResult> ended_;
    history::TransferLog* log_ = nullptr;
    HistoryWindow* history_ = nullptr;
    ReadBackOption* readBackOption_ = nullptr;
    VerifyReport* verifyReport_ = nullptr;
    Configuration readBack_; // what the read-back after a send decodes into
    std::string restoring_;  // the snapshot a send of it again restores; else empty
};

} // namespace tarvel::ui
