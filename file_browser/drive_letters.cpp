// The drive selector's lines for a system with drive letters.
#include "file_browser/volumes.h"

namespace browser {

QList<Volume> volumesFromDriveLetters(quint32 letters, const DriveLetterFacts &facts) {
    QList<Volume> volumes;
    for (int i = 0; i < 26; ++i) {
        if (!(letters & (quint32(1) << i)))
            continue;
        const char letter = char('a' + i);
        const std::optional<DriveKind> kind = facts.kind(letter);
        if (!kind)
            continue;
        // A removable drive shows its letter alone, so its medium (if any) is
        // never touched for a label.
        QString label, share;
        if (*kind == DriveKind::Network) {
            share = facts.share(letter);
            if (share.isEmpty())
                label = facts.label(letter);
        } else if (*kind != DriveKind::Removable) {
            label = facts.label(letter);
        }
        const QString drive = QString(QLatin1Char(letter)) + QLatin1Char(':');
        volumes.append({drive, *kind, driveText(drive, *kind, label, share)});
    }
    return volumes;
}

}  // namespace browser
