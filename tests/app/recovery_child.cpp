// The window program as main() builds it, with FILE opened and one field
// changed as typing would change it; then it runs until it is killed:
// recovery_child FILE FIELD VALUE.
// recovery_child wait: runs until its input closes.
#include "app/program.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
    // "wait": a process that runs, and nothing else, until its input closes.
    if (argc == 2 && std::string_view(argv[1]) == "wait") {
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    if (argc != 4)
        return 2;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvel-programmer"));
    tarvel::app::StartOptions options;
    options.settings = QString::fromLocal8Bit(qgetenv("RECOVERY_CHILD_SETTINGS"));
    tarvel::app::Program program(options);
    program.window().show();
    if (!program.window().openFile(QString::fromLocal8Bit(argv[1])))
        return 3;
    program.configuration().setText(argv[2], argv[3]);
    std::puts("edited");
    std::fflush(stdout);
    return app.exec();
}
