// The window program as main() builds it, with no settings file named, so that
// a copy of it beside a tarvel-programmer.ini is a portable copy: it chooses
// FOLDER in Settings > History folder... and ends: portable_child FOLDER.
#include "app/program.h"
#include "ui/window/settings_commands.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvel-programmer"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    {
        tarvel::app::Program program(tarvel::app::StartOptions{});
        auto* settings = program.window().findChild<tarvel::ui::SettingsCommands*>();
        auto* choose = program.window().findChild<QAction*>(QStringLiteral("actionHistoryFolder"));
        if (!settings || !choose)
            return 3;
        settings->setChooseFolder([folder](QWidget*, const QString&) { return folder; });
        // The box that tells where the history is kept now closes once it shows.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(10);
        choose->trigger();
    }
    return 0;
}
