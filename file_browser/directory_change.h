#pragma once
// Moving the process's current directory, the one every relative file name of
// the program is resolved against.
#include "app/failure.h"

#include <QString>

namespace browser {

// The failure a refused change of directory is reported with, from the
// system's error code (on Windows GetLastError's, on Linux errno):
// "Datei nicht gefunden" when the directory does not exist, "Ungültiger
// Dateiname" when the name or path is not acceptable, "Zu viele geöffnete
// Dateien", "Dateizugriff verweigert"; any other error as "E/A-Fehler" with
// its number. Windows' own codes 2 to 5 are these four reasons; errno's are
// sorted into them.
Failure directoryChangeFailure(int systemErrorCode);

// Makes the directory the process's current directory (and, on Windows, its
// drive's own current directory). Throws the failure above when the system
// refuses; the current directory is then unchanged.
void changeDirectory(const QString &directory);

}  // namespace browser
