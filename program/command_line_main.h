#pragma once
// The program's command line, before any window: whether the arguments ask for
// it, and running it.

namespace program {

// True when an argument is an option of the command line (--names, --help...).
bool wantsCommandLine(int argc, char *argv[]);

// Prints names in bulk (or the help, or the version) without a display and
// gives the exit status.
int runCommandLine(int argc, char *argv[]);

// Whether Qt left any argument to the window program (it takes out its own,
// like -platform); the first one left is reported on standard error, since a
// mistyped option must not open the window as though nothing was asked.
bool acceptWindowArguments();

}  // namespace program
