#pragma once
// The choice "Read back and compare after sending": a checkable action, on
// by default, remembered in the program's settings when it has them.

#include <QObject>

class QAction;
class QSettings;

namespace tarvel::ui {

class ReadBackOption final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kSettingsKey = "readBackAfterSend";

    // settings: none keeps the choice for this run only.
    ReadBackOption(QSettings* settings, QObject* parent);

    QAction* action() const { return action_; }
    bool isOn() const;

private:
    QSettings* settings_;
    QAction* action_;
};

} // namespace tarvel::ui
