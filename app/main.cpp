#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Extora");
    QWidget window;
    window.setWindowTitle("Extora");
    window.show();
    return app.exec();
}
