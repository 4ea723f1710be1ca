// The drives of Windows: its drive letters, with their kinds, volume labels and
// network shares. Windows keeps a current directory for each drive itself.
#include "file_browser/volumes.h"

#include "file_browser/quiet_drive_errors_windows.h"

#include <QDir>
#include <windows.h>
#include <winnetwk.h>

namespace browser {
namespace {

std::wstring rootOf(char letter) { return {wchar_t(letter), L':', L'\\'}; }

std::optional<DriveKind> liveKind(char letter) {
    switch (::GetDriveTypeW(rootOf(letter).c_str())) {
    case DRIVE_REMOVABLE: return DriveKind::Removable;
    case DRIVE_FIXED: return DriveKind::Fixed;
    case DRIVE_REMOTE: return DriveKind::Network;
    case DRIVE_CDROM: return DriveKind::CdRom;
    case DRIVE_RAMDISK: return DriveKind::Ram;
    default: return std::nullopt;  // no root directory, or a kind unknown to the system
    }
}

QString liveLabel(char letter) {
    wchar_t label[MAX_PATH + 1] = {};
    if (!::GetVolumeInformationW(rootOf(letter).c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return QString();  // no medium in the drive, or it cannot be read
    return QString::fromWCharArray(label);
}

QString liveShare(char letter) {
    const wchar_t drive[] = {wchar_t(letter), L':', L'\0'};
    std::wstring remote(MAX_PATH, L'\0');
    DWORD length = DWORD(remote.size());
    DWORD result = ::WNetGetConnectionW(drive, remote.data(), &length);
    if (result == ERROR_MORE_DATA) {
        remote.resize(length);
        result = ::WNetGetConnectionW(drive, remote.data(), &length);
    }
    return result == NO_ERROR ? QString::fromWCharArray(remote.c_str()) : QString();
}

}  // namespace

QList<Volume> mountedVolumes() {
    const QuietDriveErrors quiet;
    return volumesFromDriveLetters(quint32(::GetLogicalDrives()), {liveKind, liveLabel, liveShare});
}

namespace drive_memory {

// Windows notes each drive's directory when the program changes directory
// (changeDirectory); there is nothing more to keep.
void remember(const QString &, const QString &) {}

QString directoryFor(const QString &mountPoint) {
    const std::wstring drive = mountPoint.toStdWString();
    wchar_t directory[MAX_PATH + 1] = {};
    const DWORD length = ::GetFullPathNameW(drive.c_str(), MAX_PATH + 1, directory, nullptr);
    if (length == 0 || length > MAX_PATH)
        return mountPoint + QLatin1Char('/');
    return QDir::fromNativeSeparators(QString::fromWCharArray(directory, int(length)));
}

void forgetAll() {}

}  // namespace drive_memory

}  // namespace browser
