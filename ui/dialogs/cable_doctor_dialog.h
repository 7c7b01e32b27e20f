#pragma once
// Check the cable: the doctor's findings in the window's language, each
// cause with what to do about it, or what was looked at when nothing is
// wrong. Check again looks once more (after the installer has acted).

#include "doctor/system_facts.h"

#include <QDialog>

#include <functional>

class QTextBrowser;

namespace tarvel::ui {

inline constexpr const char* kCableDoctorDialog = "cableDoctorDialog";

class CableDoctorDialog final : public QDialog {
    Q_OBJECT

public:
    using Look = std::function<doctor::SystemFacts()>;
    // `port`: the port the window would use; its findings come first.
    CableDoctorDialog(Look look, std::string port, QWidget* parent = nullptr);

    // Looks at the system again and shows what it finds.
    void lookAgain();
    // The text shown, as plain text (tests, the support report's preview).
    QString shownText() const;
    int findingCount() const { return findings_; }

private:
    Look look_;
    std::string port_;
    QTextBrowser* view_ = nullptr;
    int findings_ = 0;
};

} // namespace tarvel::ui
