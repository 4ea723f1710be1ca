// The user's data folder on Windows: in the roaming application data folder,
// which follows the user from machine to machine in a domain.
#include "app/user_data_folder.h"

#include <QDir>
#include <shlobj.h>
#include <windows.h>

namespace userdata {

QString folder() {
    QString base;
    wchar_t *known = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &known) == S_OK)
        base = QString::fromWCharArray(known);
    ::CoTaskMemFree(known);
    if (base.isEmpty())
        base = qEnvironmentVariable("APPDATA");
    return QDir::toNativeSeparators(base + QStringLiteral("/vexotool"));
}

}  // namespace userdata
