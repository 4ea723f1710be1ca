// Changing directory on Linux: chdir, and its errno in the terms of the
// failure messages.
#include "file_browser/directory_change.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace browser {

Failure directoryChangeFailure(int errorNumber) {
    switch (errorNumber) {
    case ENOENT: return Failure::directoryChange(2);
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP: return Failure::directoryChange(3);
    case EMFILE:
    case ENFILE: return Failure::directoryChange(4);
    case EACCES:
    case EPERM: return Failure::directoryChange(5);
    default: break;
    }
    // The numbers 2 to 5 name the reasons above; another error that happens to
    // carry one of them (EIO is 5) is still reported by its number.
    if (errorNumber >= 2 && errorNumber <= 5)
        return Failure(QStringLiteral("E/A-Fehler %1").arg(errorNumber));
    return Failure::directoryChange(errorNumber);
}

void changeDirectory(const QString &directory) {
    const QByteArray encoded = QFile::encodeName(directory);
    if (encoded.isEmpty() || encoded.contains('\0'))
        throw directoryChangeFailure(encoded.isEmpty() ? ENOENT : EINVAL);
    if (::chdir(encoded.constData()) != 0)
        throw directoryChangeFailure(errno);
}

}  // namespace browser
