#pragma once
// The program's command line: names in bulk, printed on standard output;
// errors on standard error as one line each.
#include <QStringList>

namespace commandline {

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;     // a list, the --unique count or the output
inline constexpr int kUsageError = 2;  // a wrong option or value

// Runs the command line on the arguments after the program's name, writing to
// standard output and error (names/standard_streams.h), and returns the exit
// status. A QGuiApplication must exist (the lists are measured in the list
// panes' fonts). A reader that closes the pipe ends the run quietly with
// kSuccess; on Linux SIGPIPE must be ignored by the caller for that.
int run(const QStringList &arguments);

}  // namespace commandline
