// Programmer for Tarvel: the main window over the computer's serial ports.
//   tarvel-programmer [FILE]         the window, with FILE opened
//   tarvel-programmer --demo [FILE]  the same, with "Demo dialer" chosen
//   tarvel-programmer --help | --version
#include "app/crash_notice.h"
#include "app/program.h"
#include "app/start_options.h"
#include "platform/running_mark.h"
#include "ui/form/form_look.h"
#include "ui/form/form_texts.h"
#include "ui/window/window_language.h"
#include "ui/window/window_titles.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

bool styleChosen(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "-style", 6) == 0 || std::strncmp(argv[i], "--style", 7) == 0)
            return true;
    return qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
}

QStringList rawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void name(QCoreApplication&) {
    QCoreApplication::setApplicationName(QStringLiteral("tarvel-programmer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEL_VERSION));
}

} // namespace

int main(int argc, char* argv[]) {
    if (tarvel::app::asksForHelpOrVersion(rawArguments(argc, argv))) {
        // No display is needed for these, so none is looked for.
        QCoreApplication core(argc, argv);
        name(core);
        QCommandLineParser parser;
        tarvel::app::describeOptions(parser);
        parser.process(core); // prints and exits
        return 0;
    }

    // From here on the setup program waits for the window to close.
    tarvel::platform::markRunning();
    const bool keepStyle = styleChosen(argc, argv);
    QApplication app(argc, argv);
    name(app);
    // A crash from here on leaves a record in the data folder, and only there.
    tarvel::app::armCrashRecords(QStringLiteral("Programmer for Tarvel " TARVEL_VERSION));
    // Message boxes without a caption of their own carry the program's name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Programmer for Tarvel"));
    // Qt's own options are gone from the arguments by now.
    const auto parsed = tarvel::app::parseStartOptions(QApplication::arguments());
    if (const auto* problem = std::get_if<tarvel::app::UsageProblem>(&parsed)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem->message));
        return tarvel::app::kUsageError;
    }
    // One style everywhere, so that the form's layout is the same on every desktop.
    if (!keepStyle)
        QApplication::setStyle("Fusion");

    // The window's language: the one chosen in its Settings menu, else the
    // user's preferred languages.
    const auto& options = std::get<tarvel::app::StartOptions>(parsed);
    const tarvel::ui::InstalledLanguage language = tarvel::ui::installLanguage(
        tarvel::ui::chosenLanguage(tarvel::app::programSettings(options.settings).get()));
    // The name in the window's language, after every title that lacks it.
    QGuiApplication::setApplicationDisplayName(tarvel::ui::lookText(tarvel::ui::look::kCaption));
    tarvel::ui::ProgramNameInTitles titles;
    app.installEventFilter(&titles);
    tarvel::app::Program program(options);
    program.start();
    return app.exec();
}
