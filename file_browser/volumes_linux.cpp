// The drives of Linux: the mounted volumes of /proc/self/mountinfo. Linux
// keeps no current directory per drive, so the program keeps one itself.
#include "file_browser/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

namespace browser {
namespace {

// The device is not used; the label is the storage name at the mount point.
QString liveLabel(const QString &mountPoint, const QString &) {
    return QStorageInfo(mountPoint).name();
}

bool liveRemovable(const QString &device) {
    // Resolves links such as those under /dev/disk/by-uuid to the real node; empty when the device
    // does not exist.
    const QString node = QFileInfo(device).canonicalFilePath();
    if (node.isEmpty())
        return false;
    QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(node).fileName()).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    // A partition's sysfs directory holds a "partition" file, and the removable flag sits on the
    // parent disk, so step up, e.g. from .../sdb/sdb1 to .../sdb.
    if (QFile::exists(sysPath + QStringLiteral("/partition")))
        sysPath = QFileInfo(sysPath).path();
    QFile flag(sysPath + QStringLiteral("/removable"));
    // An unreadable flag file counts as not removable.
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

// A function-local static: one table for the whole run, shared by all dialogs.
QHash<QString, QString> &rememberedDirectories() {
    static QHash<QString, QString> directories;
    return directories;
}

}  // namespace

QList<Volume> mountedVolumes() {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QByteArray text;
    if (table.open(QIODevice::ReadOnly))
        text = table.readAll();
    QList<Volume> volumes = volumesFromMountInfo(text, {liveLabel, liveRemovable, QDir::homePath()});
    // The root goes first, as a fixed drive with an empty label, when the table could not be read
    // or lists no root. Sorting puts "/" first whenever it is present.
    if (volumes.isEmpty() || volumes.first().mountPoint != QLatin1String("/"))
        volumes.prepend({QStringLiteral("/"), DriveKind::Fixed, driveText(QStringLiteral("/"), DriveKind::Fixed, {}, {})});
    return volumes;
}

namespace drive_memory {

void remember(const QString &mountPoint, const QString &directory) { rememberedDirectories()[mountPoint] = directory; }

// A drive with nothing remembered gives its own mount point, its root.
QString directoryFor(const QString &mountPoint) { return rememberedDirectories().value(mountPoint, mountPoint); }

void forgetAll() { rememberedDirectories().clear(); }

}  // namespace drive_memory

}  // namespace browser
