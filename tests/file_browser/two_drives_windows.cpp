// Windows: the drive of the scratch folder and another fixed drive of the
// system, each with a directory of the test's own; Windows keeps the
// directory last entered on each.
#include "two_drives.h"

#include <QDir>

std::optional<TwoDrives> twoDrives(const QString &scratch) {
    TwoDrives drives;
    drives.home = scratch + "/drives/home";
    if (!QDir().mkpath(drives.home))
        return std::nullopt;
    const QList<browser::Volume> all = browser::mountedVolumes();
    const qsizetype home = browser::volumeIndexOf(drives.home, all);
    for (qsizetype i = 0; i < all.size() && home >= 0; ++i) {
        if (i == home || all[i].kind != browser::DriveKind::Fixed)
            continue;
        // A folder of temporary files on the other drive, where one may write.
        for (const char *folder : {"/tmp", "/Temp", "/Windows/Temp"}) {
            auto keep = std::make_shared<QTemporaryDir>(all[i].mountPoint + folder + "/vexotool-drive-XXXXXX");
            if (!keep->isValid())
                continue;
            drives.keep = keep;
            drives.other = QDir::cleanPath(keep->path());
            drives.volumes = {all[home], all[i]};
            return drives;
        }
    }
    return std::nullopt;
}
