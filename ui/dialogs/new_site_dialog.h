#pragma once
// "New site": the name, customer, address and notes of a site made from the
// form. OK waits for a name the library does not hold yet.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel::ui {

class NewSiteDialog final : public QDialog {
    Q_OBJECT

public:
    // `taken`: the names of the library's sites; letter case does not tell
    // names apart.
    NewSiteDialog(const QString& proposed, QStringList taken, QWidget* parent = nullptr);

    QLineEdit* name() const { return name_; }
    QLineEdit* customer() const { return customer_; }
    QLineEdit* address() const { return address_; }
    QLineEdit* notes() const { return notes_; }
    QPushButton* okButton() const { return ok_; }
    // Why OK waits, under the fields; hidden while the name is free.
    QLabel* problem() const { return problem_; }

private:
    void check();

    QStringList taken_;
    QLineEdit* name_;
    QLineEdit* customer_;
    QLineEdit* address_;
    QLineEdit* notes_;
    QLabel* problem_;
    QPushButton* ok_ = nullptr;
};

} // namespace tarvel::ui
