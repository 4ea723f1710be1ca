// The reference of the start-up benchmark: the least a Qt Widgets program does
// to show a window, one empty window and the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
