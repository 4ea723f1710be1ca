#pragma once
// The drives of the file browser: the root file system and every other mounted
// volume a user thinks of as a drive (disks, removable media, optical discs,
// network shares, memory file systems the user mounted in a place of their
// own), never the system's pseudo file systems. Each drive is known by its
// mount point, which stands where a drive letter would.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace browser {

enum class DriveKind { Removable, Fixed, Network, CdRom, Ram };

struct Volume {
    QString mountPoint;
    DriveKind kind;
    QString text;  // the drive selector's line
    bool operator==(const Volume &) const = default;
};

// What the mount table does not say about a volume.
struct VolumeFacts {
    // The volume label of a mounted file system ("" when it has none).
    std::function<QString(const QString &mountPoint, const QString &device)> label;
    // Whether a block device sits on removable media.
    std::function<bool(const QString &device)> removable;
    QString homeDirectory;
};

// The selector's line of a volume: the mount point, then for fixed, optical and
// memory volumes a blank and the label in lower case in brackets; for a network
// volume a blank and the share's name in lower case (the bracketed label when
// the share has no name); a removable volume shows its mount point alone.
QString driveText(const QString &mountPoint, DriveKind kind, const QString &label, const QString &share);

// The drives described by a mount table in the format of /proc/self/mountinfo,
// sorted by mount point (so the root comes first). A mount point mounted over
// counts once, with its latest file system.
QList<Volume> volumesFromMountInfo(const QByteArray &mountInfo, const VolumeFacts &facts);

// The drives of this system now.
QList<Volume> mountedVolumes();

// The index of the volume holding the absolute path (the one with the longest
// mount point that contains it), or -1.
qsizetype volumeIndexOf(const QString &path, const QList<Volume> &volumes);

// The directory last entered on each drive during this run, shared by all the
// dialogs of the program, as a desktop with drive letters keeps one current
// directory per drive.
namespace drive_memory {
void remember(const QString &mountPoint, const QString &directory);
// The directory last entered on the drive; its mount point when none was.
QString directoryFor(const QString &mountPoint);
void forgetAll();
}  // namespace drive_memory

}  // namespace browser
