#pragma once
// The folder where the program keeps the files that belong to the user (the
// favourites), whether it exists yet or not.
#include <QString>

namespace userdata {

// Linux: ${XDG_DATA_HOME:-~/.local/share}/vexotool (a relative XDG_DATA_HOME
// is ignored, as the desktop's rules say). Windows: %APPDATA%\vexotool, the
// user's roaming application data folder (the system's own record of it when
// APPDATA is not an absolute path). With the system's separators.
QString folder();

}  // namespace userdata
