// Vexo Tool: a random name generator and tutorial library for people who make
// role-playing games.
#include "app/app_style.h"
#include "app/window_ops.h"
#include "program/window_registry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.VexoTool"));
    QApplication::setStyle(new AppStyle);
    registry::createAllWindows();
    QApplication::setWindowIcon(windows::mainWindow()->windowIcon());
    QWidget *main = windows::mainWindow();
    main->show();
    main->raise();
    main->activateWindow();
    QApplication::exec();
    registry::destroyAllWindows();
    return 0;
}
