#include "program/command_line_main.h"

#include "names/command_line.h"
#include "names/command_line_options.h"
#include "names/standard_streams.h"
#include "program/command_line_system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

namespace program {

bool wantsCommandLine(int argc, char *argv[]) {
    const QStringList arguments = commandLineArguments(argc, argv);
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const QString &argument) { return commandline::isCommandLineOption(argument); });
}

int runCommandLine(int argc, char *argv[]) {
    prepareCommandLineSystem();
    // Standard error carries the command line's own one-line errors; Qt's
    // notes about the platform (no runtime directory...) are no concern of
    // the user's there. Its critical and fatal messages still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            stdstreams::writeError(QByteArrayLiteral("vexotool: ") + message.toUtf8() + '\n');
    });
    // The lists are measured in the panes' fonts, which needs a GUI
    // application, on the platform prepareCommandLineSystem chose.
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    return commandline::run(commandLineArguments(argc, argv));
}

bool acceptWindowArguments() {
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1Char('-'))) {
            stdstreams::writeError("vexotool: unknown option '" + argument.toUtf8() +
                                   "'; vexotool --help lists the options\n");
            return false;
        }
    }
    if (!arguments.isEmpty())
        stdstreams::writeError("vexotool: the window takes no arguments; '" + arguments.first().toUtf8() +
                               "' is left aside\n");
    return true;
}

}  // namespace program
