#pragma once
// The program's command line, before any window: whether the arguments ask for
// it, and running it.

namespace program {

// True when an argument is an option of the command line (--names, --help...).
bool wantsCommandLine(int argc, char *argv[]);

// Prints names in bulk (or the help, or the version) without a display and
// gives the exit status.
int runCommandLine(int argc, char *argv[]);

// Whether the window program may start with what Qt left of the arguments (it
// takes out its own, like -platform). An option left over is a mistyped one:
// the window must not open as though nothing was asked, so it is refused on
// standard error. Anything else (a file a desktop hands over, say) the window
// has no use for: it is named on standard error and the window opens as usual.
bool acceptWindowArguments();

}  // namespace program
