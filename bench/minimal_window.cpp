// The references of the start-up benchmark: the least a Qt Widgets program
// does to show a window, one empty window and the event loop; with --text the
// window shows one line of text, so the font system starts as well.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool text = argc > 1 && QByteArray(argv[1]) == "--text";
    QWidget window;
    if (text) {
        auto *label = new QLabel(QStringLiteral("Random Game Title"), &window);
        label->move(8, 8);
    }
    window.show();
    return QApplication::exec();
}
