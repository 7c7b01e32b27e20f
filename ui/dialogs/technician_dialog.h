#pragma once
// "Technician": the name of the installer at this computer, which the history,
// the site library and batch runs record beside every change. OK waits for a
// name.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvel::ui {

class TechnicianDialog final : public QDialog {
    Q_OBJECT

public:
    // `current`: the name recorded now; `firstStart`: says why it asks.
    TechnicianDialog(const QString& current, bool firstStart, QWidget* parent = nullptr);

    QLineEdit* name() const { return name_; }
    QPushButton* okButton() const { return ok_; }

private:
    QLineEdit* name_;
    QPushButton* ok_ = nullptr;
};

} // namespace tarvel::ui
