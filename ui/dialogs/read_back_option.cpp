/*
 * Keeps one yes-or-no choice in a checkable action and writes each change through to the settings,
 * if there are any.
 */
#include "ui/dialogs/read_back_option.h"

#include <QAction>
#include <QSettings>

namespace tarvel::ui {

ReadBackOption::ReadBackOption(QSettings* settings, QObject* parent)
    : QObject(parent), settings_(settings), action_(new QAction(this)) {
    action_->setObjectName("actionReadBackAfterSend");
    action_->setText(tr("Read back and compare after sending"));
    action_->setCheckable(true);
    // Checked without settings or without a stored value; set before the connection, so starting
    // up writes nothing back.
    action_->setChecked(!settings_ || settings_->value(kSettingsKey, true).toBool());
    connect(action_, &QAction::toggled, this, [this](bool on) {
        if (settings_)
            settings_->setValue(kSettingsKey, on);
    });
}

bool ReadBackOption::isOn() const {
    return action_->isChecked();
}

} // namespace tarvel::ui
