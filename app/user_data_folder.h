#pragma once
// The folder where the program keeps the files that belong to the user (the
// favourites), whether it exists yet or not.
#include <QString>

namespace userdata {

// Linux: ${XDG_DATA_HOME:-~/.local/share}/vexotool (a relative XDG_DATA_HOME
// is ignored, as the desktop's rules say). Windows: the user's roaming
// application data folder, %APPDATA%\vexotool. With the system's separators.
QString folder();

}  // namespace userdata
