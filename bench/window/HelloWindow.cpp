// The reference for the window's start: a Qt Widgets window with one label, as small as a
// program with a window gets.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    label.resize(650, 706);
    label.show();
    return QApplication::exec();
}
