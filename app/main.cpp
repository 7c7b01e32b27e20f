#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window("Programmer for Tarvel");
    window.setWindowTitle("Programmer for Tarvel");
    window.resize(796, 561);
    window.show();
    return app.exec();
}
