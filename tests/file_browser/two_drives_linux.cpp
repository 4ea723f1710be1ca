// Linux has one root; a directory of the scratch folder stands in for the
// mount point of a removable volume, and the program keeps the directory
// last entered on each.
#include "two_drives.h"

#include <QDir>

std::optional<TwoDrives> twoDrives(const QString &scratch) {
    TwoDrives drives;
    for (QString *dir : {&drives.home, &drives.other}) {
        const QString path = scratch + (dir == &drives.home ? "/drives/home" : "/drives/volume");
        if (!QDir().mkpath(path))
            return std::nullopt;
        *dir = QDir(path).canonicalPath();
    }
    drives.volumes = {{"/", browser::DriveKind::Fixed, "/ [system]"},
                      {drives.other, browser::DriveKind::Removable, drives.other}};
    return drives;
}
