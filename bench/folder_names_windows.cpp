// FindFirstFileEx in its quickest form: the basic information without the
// short names, fetched in large blocks, as the file list's own read asks.
#include "bench/folder_names.h"

#include <QDir>
#include <cwchar>
#include <string>
#include <windows.h>

namespace bench {

qsizetype readFolderNames(const QString &path, bool keep) {
    const std::wstring pattern = QDir::toNativeSeparators(path + QStringLiteral("/*")).toStdWString();
    WIN32_FIND_DATAW entry;
    const HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    std::wstring names;
    qsizetype length = 0;
    do {
        const size_t size = std::wcslen(entry.cFileName);
        length += qsizetype(size) + 1;
        if (keep)
            names.append(entry.cFileName, size + 1);
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return length;
}

}  // namespace bench
