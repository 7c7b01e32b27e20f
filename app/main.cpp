// Programmer for Tarvel: the main window over the computer's serial ports.
//   tarvel-programmer          the window
//   tarvel-programmer --demo   the same, with a "Demo dialer" among the ports
#include "app/program.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

bool styleChosen(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "-style", 6) == 0 || std::strncmp(argv[i], "--style", 7) == 0)
            return true;
    return qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
}

} // namespace

int main(int argc, char* argv[]) {
    const bool keepStyle = styleChosen(argc, argv);
    QApplication app(argc, argv);
    // Qt's own options are gone from the arguments by now.
    const QStringList arguments = QApplication::arguments().mid(1);
    const bool demo = arguments == QStringList{"--demo"};
    if (!arguments.isEmpty() && !demo) {
        std::fprintf(stderr, "usage: tarvel-programmer [--demo]\n");
        return 2;
    }
    // One style everywhere, so that the form's layout is the same on every desktop.
    if (!keepStyle)
        QApplication::setStyle("Fusion");

    tarvel::app::Program program(demo);
    program.window().show();
    return app.exec();
}
