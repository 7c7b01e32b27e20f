#pragma once
// A main window over fakes: a line that opens or refuses (FakeLine), a port store in
// memory, a path provider that answers what the test says, and message boxes
// that are recorded instead of shown.

#include "link/serial_line.h"
#include "model/configuration.h"
#include "ports/port_selection.h"
#include "tests/support/fake_line.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/uHlavny.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarvel::testing {

class MemoryStore final : public PortStore {
public:
    bool open() override { return available; }
    bool has(const std::string& value) const override { return values.count(value) > 0; }
    std::string readString(const std::string& value) const override {
        return has(value) ? values.at(value) : std::string();
    }
    std::optional<std::int32_t> readInt(const std::string& value) const override {
        if (!has(value))
            return std::nullopt;
        return std::stoi(values.at(value));
    }
    bool writeString(const std::string& value, const std::string& text) override {
        values[value] = text;
        return true;
    }
    bool writeInt(const std::string& value, std::int32_t number) override {
        values[value] = std::to_string(number);
        return true;
    }
    bool close() override { return true; }

    bool available = true;
    std::map<std::string, std::string> values;
};

class GivenPaths final : public ui::PathProvider {
public:
    std::optional<QString> savePath(QWidget*) override { return save; }
    std::optional<QString> openPath(QWidget*) override { return open; }
    std::optional<QString> sheetPath(QWidget*, const QString& suggestion) override {
        sheetSuggestion = suggestion;
        return sheet;
    }
    std::optional<QString> save;
    std::optional<QString> open;
    std::optional<QString> sheet;
    QString sheetSuggestion; // what the window proposed
};

struct ShownBox {
    QWidget* parent;
    QString caption;
    QString text;
};

struct FailedReadBox {
    QWidget* parent;
    QString text;
    ui::FailedReadOffer offer;
};

class RecordedBoxes final : public ui::MessageBoxes {
public:
    void error(QWidget* parent, const QString& caption, const QString& text) override {
        shown.push_back({parent, caption, text});
        if (onShown)
            onShown(shown.back());
    }
    void information(QWidget* parent, const QString& caption, const QString& text) override {
        informed.push_back({parent, caption, text});
    }
    void warning(QWidget* parent, const QString& caption, const QString& text) override {
        warnings.push_back({parent, caption, text});
    }
    bool question(QWidget* parent, const QString& caption, const QString& text) override {
        questions.push_back({parent, caption, text});
        return answerYes;
    }
    ui::FailedReadChoice afterFailedRead(QWidget* parent, const QString& text,
                                         ui::FailedReadOffer offer) override {
        failedReads.push_back({parent, text, offer});
        if (onFailedRead)
            onFailedRead(failedReads.back());
        if (failedReadChoices.empty())
            return ui::FailedReadChoice::Close;
        const ui::FailedReadChoice choice = failedReadChoices.front();
        failedReadChoices.pop_front();
        return choice;
    }
    ui::SaveChoice askSaveChanges(QWidget*, const QString& text) override {
        saveQuestions.push_back(text);
        return saveChoice;
    }
    std::vector<ShownBox> shown; // error boxes
    std::vector<ShownBox> warnings;
    std::vector<ShownBox> questions;
    bool answerYes = false;                                 // the answer to every question
    std::vector<ShownBox> informed;                         // information boxes
    std::vector<QString> saveQuestions;                     // the texts of "Save changes?"
    ui::SaveChoice saveChoice = ui::SaveChoice::Discard;    // the answer to it
    std::function<void(const ShownBox&)> onShown;           // runs while the box would be open
    std::vector<FailedReadBox> failedReads;                 // the boxes after a failed read
    std::deque<ui::FailedReadChoice> failedReadChoices;     // their answers in turn; then Close
    std::function<void(const FailedReadBox&)> onFailedRead; // runs while the box would be open
};

inline const std::vector<PortEntry> kTwoPorts = {
    {"ttyS0", "Communications port", {}},
    {"ttyUSB0", "USB serial adapter", UsbIdentity{0x0403, 0x6001, ""}}};

struct WindowHarness {
    explicit WindowHarness(SerialLine* useLine = nullptr, std::vector<PortEntry> ports = kTwoPorts,
                           QSettings* settings = nullptr)
        : window(std::make_unique<ui::TfHlavny>(
              ui::TfHlavny::Parts{config, useLine ? *useLine : line, store, std::move(ports), paths,
                                  boxes, settings})) {}

    // The field's editor, found by its object name as a user of the form would.
    template <typename Widget = QWidget> Widget* editor(const char* name) const {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }

    Configuration config;
    FakeLine line; // opens until told to refuse
    MemoryStore store;
    GivenPaths paths;
    RecordedBoxes boxes;
    std::unique_ptr<ui::TfHlavny> window;
};

// The texts of the boxes shown so far, errors and warnings, for a failure's message.
inline QString shownTexts(const WindowHarness& h) {
    QStringList texts;
    for (const ShownBox& box : h.boxes.shown)
        texts << box.text;
    for (const ShownBox& box : h.boxes.warnings)
        texts << box.text;
    return texts.join(" | ");
}

} // namespace tarvel::testing
