// Changing directory on Windows: SetCurrentDirectoryW, whose error codes are
// the ones the failure messages are numbered by.
#include "file_browser/directory_change.h"

#include "file_browser/quiet_drive_errors_windows.h"

#include <QDir>
#include <string>
#include <windows.h>

namespace browser {
namespace {

// Notes the new current directory as its drive's own, where "d:" and
// "d:name" find it, as the command prompt does: the system keeps it in the
// environment variable "=D:".
void noteDriveDirectory() {
    wchar_t current[MAX_PATH + 1] = {};
    const DWORD length = ::GetCurrentDirectoryW(MAX_PATH + 1, current);
    if (length < 2 || length > MAX_PATH || current[1] != L':')
        return;  // a network path without a drive letter
    wchar_t letter = current[0];
    if (letter >= L'a' && letter <= L'z')
        letter = wchar_t(letter - L'a' + L'A');
    const wchar_t variable[] = {L'=', letter, L':', L'\0'};
    ::SetEnvironmentVariableW(variable, current);
}

}  // namespace

Failure directoryChangeFailure(int systemErrorCode) { return Failure::directoryChange(systemErrorCode); }

void changeDirectory(const QString &directory) {
    if (directory.isEmpty())
        throw directoryChangeFailure(ERROR_FILE_NOT_FOUND);
    if (directory.contains(QChar(u'\0')))
        throw directoryChangeFailure(ERROR_INVALID_NAME);
    const std::wstring native = QDir::toNativeSeparators(directory).toStdWString();
    const QuietDriveErrors quiet;
    if (!::SetCurrentDirectoryW(native.c_str()))
        throw directoryChangeFailure(int(::GetLastError()));
    noteDriveDirectory();
}

}  // namespace browser
