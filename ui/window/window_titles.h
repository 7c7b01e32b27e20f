#pragma once
// Every window's title ends with the program's name after one separator, the
// main window's " - ": a title set without the name gets it here, before the
// window system would add the name after a separator of its own (an em dash
// on Linux, a hyphen on Windows).

#include <QObject>

namespace tarvel::ui {

// Installed on the application, it completes the title of each window and
// dialog (Qt's own among them) as it is set; a title that already ends with
// the name, or is empty, stays as it is.
class ProgramNameInTitles final : public QObject {
public:
    using QObject::QObject;
    static constexpr const char* kSeparator = " - ";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tarvel::ui
