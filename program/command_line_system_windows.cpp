// The command line's system on Windows.
#include "program/command_line_system.h"

#include <windows.h>
#include <shellapi.h>

namespace program {

// The arguments in UTF-16 as the system keeps them: argv holds them in the
// ANSI code page, which loses every character outside it (a folder of lists
// named in Greek, say).
QStringList commandLineArguments(int, char *[]) {
    QStringList arguments;
    int count = 0;
    wchar_t **words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    ::LocalFree(words);
    return arguments;
}

void prepareCommandLineSystem() {
    // A closed pipe already fails the write with ERROR_NO_DATA. The windows
    // platform measures text in the system's own fonts, as the window does,
    // and opens no window of its own; the offscreen one would see only fonts
    // shipped beside Qt.
    qputenv("QT_QPA_PLATFORM", "windows");
}

}  // namespace program
