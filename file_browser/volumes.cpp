// The drives' lines and which drive holds a path, and the drives of a Linux
// mount table; the drives of this system now are read in volumes_<system>.cpp.
#include "file_browser/volumes.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace browser {
namespace {

// File systems that live on a block device of their own.
const QSet<QString> &diskTypes() {
    static const QSet<QString> types = {
        QStringLiteral("ext2"),  QStringLiteral("ext3"),     QStringLiteral("ext4"),    QStringLiteral("xfs"),
        QStringLiteral("btrfs"), QStringLiteral("vfat"),     QStringLiteral("msdos"),   QStringLiteral("exfat"),
        QStringLiteral("ntfs"),  QStringLiteral("ntfs3"),    QStringLiteral("fuseblk"), QStringLiteral("f2fs"),
        QStringLiteral("jfs"),   QStringLiteral("reiserfs"), QStringLiteral("hfs"),     QStringLiteral("hfsplus"),
        QStringLiteral("nilfs2"), QStringLiteral("bcachefs"), QStringLiteral("zfs"),    QStringLiteral("minix")};
    return types;
}

const QSet<QString> &networkTypes() {
    static const QSet<QString> types = {
        QStringLiteral("nfs"),  QStringLiteral("nfs4"), QStringLiteral("cifs"), QStringLiteral("smb3"),
        QStringLiteral("smbfs"), QStringLiteral("ncpfs"), QStringLiteral("afs"), QStringLiteral("ceph"),
        QStringLiteral("glusterfs"), QStringLiteral("9p"), QStringLiteral("davfs"), QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.rclone")};
    return types;
}

bool isUnder(const QString &path, const QString &top) {
    return path == top || path.startsWith(top + QLatin1Char('/'));
}

// Where the system keeps its own mounts; removable media mounted for a user
// under /run/media are the exception.
bool inSystemArea(const QString &mountPoint) {
    if (isUnder(mountPoint, QStringLiteral("/run/media")))
        return false;
    for (const char *top : {"/proc", "/sys", "/dev", "/run", "/snap", "/var/lib"})
        if (isUnder(mountPoint, QLatin1String(top)))
            return true;
    return false;
}

// Places where a user mounts things of their own.
bool inUserPlace(const QString &mountPoint, const QString &home) {
    for (const char *top : {"/media", "/mnt", "/run/media"})
        if (isUnder(mountPoint, QLatin1String(top)) && mountPoint != QLatin1String(top))
            return true;
    return !home.isEmpty() && home != QLatin1String("/") && isUnder(mountPoint, home);
}

// Mount tables write a blank, tab, line break and backslash as "\" and three
// octal digits.
QString unescapeField(const QByteArray &field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int code = digits.toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

struct MountLine {
    QString root;
    QString mountPoint;
    QString type;
    QString source;
};

bool parseLine(const QByteArray &line, MountLine &out) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    const qsizetype dash = fields.indexOf("-");
    if (dash < 6 || dash + 2 >= fields.size())
        return false;
    out.root = unescapeField(fields[3]);
    out.mountPoint = unescapeField(fields[4]);
    out.type = QString::fromLatin1(fields[dash + 1]);
    out.source = unescapeField(fields[dash + 2]);
    return true;
}

bool isOptical(const MountLine &m) {
    if (m.type == QLatin1String("iso9660") || m.type == QLatin1String("udf"))
        return true;
    const QString device = m.source.mid(m.source.lastIndexOf(QLatin1Char('/')) + 1);
    return m.source.startsWith(QLatin1String("/dev/")) && (device.startsWith(QLatin1String("sr")) ||
                                                          device.startsWith(QLatin1String("cdrom")));
}

// The kind of drive a mount is, or false when it is no drive at all.
bool classify(const MountLine &m, const VolumeFacts &facts, DriveKind &kind) {
    const bool isRoot = m.mountPoint == QLatin1String("/");
    if (!isRoot) {
        if (inSystemArea(m.mountPoint))
            return false;
        // A directory or file of another mount shown again elsewhere, as
        // containers do with single files; subvolumes are volumes of their own.
        if (m.root != QLatin1String("/") && m.type != QLatin1String("btrfs"))
            return false;
    }
    if (networkTypes().contains(m.type)) {
        kind = DriveKind::Network;
        return true;
    }
    if (isOptical(m)) {
        kind = DriveKind::CdRom;
        return true;
    }
    if (m.type == QLatin1String("tmpfs") || m.type == QLatin1String("ramfs")) {
        kind = DriveKind::Ram;
        return isRoot || inUserPlace(m.mountPoint, facts.homeDirectory);
    }
    if (diskTypes().contains(m.type)) {
        const bool removable = m.source.startsWith(QLatin1String("/dev/")) && facts.removable && facts.removable(m.source);
        kind = removable ? DriveKind::Removable : DriveKind::Fixed;
        return true;
    }
    kind = DriveKind::Fixed;
    return isRoot;  // the root is a drive whatever it is made of
}

}  // namespace

QString driveText(const QString &mountPoint, DriveKind kind, const QString &label, const QString &share) {
    const QString bracketed = QStringLiteral("[%1]").arg(label.toLower());
    switch (kind) {
    case DriveKind::Removable: return mountPoint;
    case DriveKind::Network:
        return QStringLiteral("%1 %2").arg(mountPoint, share.isEmpty() ? bracketed : share.toLower());
    case DriveKind::Fixed:
    case DriveKind::CdRom:
    case DriveKind::Ram: break;
    }
    return QStringLiteral("%1 %2").arg(mountPoint, bracketed);
}

QList<Volume> volumesFromMountInfo(const QByteArray &mountInfo, const VolumeFacts &facts) {
    QList<MountLine> mounts;
    for (const QByteArray &line : mountInfo.split('\n')) {
        MountLine m;
        if (!parseLine(line, m))
            continue;
        // A later mount on the same point hides the earlier one.
        mounts.removeIf([&](const MountLine &earlier) { return earlier.mountPoint == m.mountPoint; });
        mounts.append(m);
    }
    QList<Volume> volumes;
    for (const MountLine &m : mounts) {
        DriveKind kind;
        if (!classify(m, facts, kind))
            continue;
        QString label, share;
        if (kind == DriveKind::Network) {
            if (m.source.isEmpty() || m.source == QLatin1String("none"))
                label = facts.label ? facts.label(m.mountPoint, m.source) : QString();
            else
                share = m.source;
        } else if (kind != DriveKind::Removable && facts.label) {
            label = facts.label(m.mountPoint, m.source);
        }
        volumes.append({m.mountPoint, kind, driveText(m.mountPoint, kind, label, share)});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume &a, const Volume &b) { return a.mountPoint < b.mountPoint; });
    return volumes;
}

namespace {

// A drive of a system with drive letters: "c:".
bool isDriveLetter(QStringView mountPoint) {
    return mountPoint.size() == 2 && mountPoint[1] == QLatin1Char(':') && mountPoint[0].unicode() < 128 &&
           mountPoint[0].isLetter();
}

}  // namespace

qsizetype volumeIndexOf(const QString &path, const QList<Volume> &volumes) {
    qsizetype best = -1;
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const QString &mp = volumes[i].mountPoint;
        bool holds;
        if (isDriveLetter(mp))
            holds = path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].toLower() == mp[0].toLower();
        else
            holds = mp == QLatin1String("/") ? path.startsWith(QLatin1Char('/')) : isUnder(path, mp);
        if (holds && (best < 0 || mp.size() > volumes[best].mountPoint.size()))
            best = i;
    }
    return best;
}

}  // namespace browser
