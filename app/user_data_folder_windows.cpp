// The user's data folder on Windows: in the roaming application data folder,
// which follows the user from machine to machine in a domain. %APPDATA% names
// it, as in a command prompt; the system's own record of it serves when that
// is not set to an absolute path.
#include "app/user_data_folder.h"

#include <QDir>
#include <shlobj.h>
#include <windows.h>

namespace userdata {
namespace {

QString knownRoamingFolder() {
    QString folder;
    wchar_t *known = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &known) == S_OK)
        folder = QString::fromWCharArray(known);
    ::CoTaskMemFree(known);
    return folder;
}

}  // namespace

QString folder() {
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = knownRoamingFolder();
    return QDir::toNativeSeparators(base + QStringLiteral("/vexotool"));
}

}  // namespace userdata
