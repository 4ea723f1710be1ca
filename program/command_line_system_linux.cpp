// The command line's system on Linux.
#include "program/command_line_system.h"

#include <csignal>

namespace program {

QStringList commandLineArguments(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void prepareCommandLineSystem() {
    // A reader that closes the pipe gives EPIPE on the next write, which the
    // command line takes as the quiet end it is.
    std::signal(SIGPIPE, SIG_IGN);
    // Fontconfig finds the fonts; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace program
