#include "program/command_line_main.h"

#include "names/command_line.h"
#include "names/command_line_options.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>

namespace program {

bool wantsCommandLine(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        if (commandline::isCommandLineOption(QString::fromLocal8Bit(argv[i])))
            return true;
    return false;
}

int runCommandLine(int argc, char *argv[]) {
    // A reader that closes the pipe gives EPIPE on the next write, which the
    // command line takes as the quiet end it is.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The lists are measured in the panes' fonts, which needs a GUI
    // application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the command line's own one-line errors; Qt's
    // notes about the platform (no runtime directory...) are no concern of
    // the user's there. Its critical and fatal messages still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "vexotool: %s\n", message.toLocal8Bit().constData());
    });
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    return commandline::run(arguments);
}

bool acceptWindowArguments() {
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr, "vexotool: unknown option '%s'; vexotool --help lists the options\n",
                         argument.toLocal8Bit().constData());
            return false;
        }
    }
    if (!arguments.isEmpty())
        std::fprintf(stderr, "vexotool: the window takes no arguments; '%s' is left aside\n",
                     arguments.first().toLocal8Bit().constData());
    return true;
}

}  // namespace program
