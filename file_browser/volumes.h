#pragma once
// The drives of the file browser. On Windows they are the drive letters, each
// known by its letter and a colon ("c:"). On Linux they are the root file
// system and every other mounted volume a user thinks of as a drive (disks,
// removable media, optical discs, network shares, memory file systems the user
// mounted in a place of their own), never the system's pseudo file systems;
// each is known by its mount point, which stands where a drive letter would.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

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

// What the system says of the drive letters.
struct DriveLetterFacts {
    // The kind of the drive of a letter ('a' to 'z'); none for a letter whose
    // drive is of no kind the selector lists.
    std::function<std::optional<DriveKind>(char letter)> kind;
    // The volume label of a fixed, optical or memory drive ("" when it has none
    // or no medium is in it); never asked of a removable drive.
    std::function<QString(char letter)> label;
    // The network name of a network drive's share ("" when there is none).
    std::function<QString(char letter)> share;
};

// The drives of the letters set in a mask of the system's (bit 0 for a, bit
// 25 for z), in letter order, each known by its lower-case letter and a colon.
QList<Volume> volumesFromDriveLetters(quint32 letters, const DriveLetterFacts &facts);

// The drives of this system now (volumes_<system>.cpp).
QList<Volume> mountedVolumes();

// The index of the volume holding the absolute path (for a drive letter, the
// drive of the path's letter in either case; else the one with the longest
// mount point that contains it), or -1.
qsizetype volumeIndexOf(const QString &path, const QList<Volume> &volumes);

// The directory choosing a drive enters: the one last entered on it. Windows
// keeps one current directory per drive itself and is asked for it by the
// drive letter and a colon; elsewhere the program keeps them during a run,
// shared by all its dialogs (volumes_<system>.cpp).
namespace drive_memory {
void remember(const QString &mountPoint, const QString &directory);
// The directory last entered on the drive; its root when none was.
QString directoryFor(const QString &mountPoint);
void forgetAll();
}  // namespace drive_memory

}  // namespace browser
