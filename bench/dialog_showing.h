#pragma once
// The program seen from outside on the system's desktop, for timing the open
// dialog's first showing as the user meets it (dialog_showing_<system>.cpp).
// A failure to start, show or send ends the benchmark with a message.
#include <QString>

namespace bench::showing {

// Whether there is a desktop to show windows on (an X display on Linux).
bool desktopPresent();

// Starts the program in the folder and waits until its main window is active
// and the program idle, then sends Ctrl+A; gives the milliseconds until the
// window with that title is shown. The program is ended after.
double dialogShowingMs(const QString &folder, const QString &title);

// The system's full listing of the folder with every entry's details, its
// output thrown away, in milliseconds from start to end.
double folderListingMs(const QString &folder);

// The command folderListingMs runs, for the report ("ls -l").
const char *folderListingName();

// How the key is sent, for the report.
const char *keyNote();

}  // namespace bench::showing
