#pragma once
// What the command line needs of the system before any of Qt runs
// (command_line_system_<system>.cpp).
#include <QStringList>

namespace program {

// The arguments after the program's name, as the user typed them.
QStringList commandLineArguments(int argc, char *argv[]);

// Readies the process for printing names: a reader that closes the pipe is an
// error the output sees, not the end of the process; and the platform Qt
// starts with is one that needs no window and measures text in the fonts the
// windows use.
void prepareCommandLineSystem();

}  // namespace program
