#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tarvel");
    QCoreApplication::setApplicationVersion(TARVEL_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription("Programs a Tarvel GSM alarm dialer.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
