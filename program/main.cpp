// Vexo Tool: a random name generator and tutorial library for people who make
// role-playing games.
#include "app/app_style.h"
#include "app/window_ops.h"
#include "program/command_line_main.h"
#include "program/window_registry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    // Names in bulk: no window, no display.
    if (program::wantsCommandLine(argc, argv))
        return program::runCommandLine(argc, argv);
    QApplication app(argc, argv);
    if (!program::acceptWindowArguments())
        return 2;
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
