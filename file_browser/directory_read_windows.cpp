#include "file_browser/directory_read.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <windows.h>

namespace browser {
namespace {

// The extensions by which the system runs a file; they alone make a file a
// program here, as the system keeps no execute permission. Compared as plain
// ASCII: no other character is one of these letters in lower case.
bool hasRunnableExtension(QStringView name) {
    const qsizetype size = name.size();
    if (size < 4 || name[size - 4] != QLatin1Char('.'))
        return false;
    char extension[3];
    for (int i = 0; i < 3; ++i) {
        const char16_t c = name[size - 3 + i].unicode();
        if (c >= 0x80)
            return false;
        extension[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    for (const char *runnable : {"exe", "com", "bat", "pif", "cmd"})
        if (std::equal(extension, extension + 3, runnable))
            return true;
    return false;
}

// The form of a directory the find functions take for all its entries: the
// long path form (so that no length limit applies), backslashes, "\*" at the
// end.
std::wstring searchPattern(const QString &directory) {
    QString path = QDir::toNativeSeparators(directory);
    if (path.startsWith(QLatin1String("\\\\")))
        path = QLatin1String("\\\\?\\UNC\\") + path.mid(2);  // a share: \\server\share
    else
        path.prepend(QLatin1String("\\\\?\\"));
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    path += QLatin1Char('*');
    return path.toStdWString();
}

// A shortcut (".lnk") shows as what it leads to, as Qt's file information
// follows it; one that leads nowhere is a dangling link. False for one that
// leads to something the lists leave out.
bool shortcutItem(const QString &directory, QStringView name, DirectoryItem &item) {
    const QFileInfo info(directory + QLatin1Char('/') + name.toString());
    if (info.isDir()) {
        item = {name, EntryKind::Directory, Executable::No};
    } else if (info.isFile()) {
        const bool runnable = info.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        item = {name, EntryKind::File, runnable ? Executable::Yes : Executable::No};
    } else if (info.isSymLink() && !info.exists()) {
        item = {name, EntryKind::DanglingLink, Executable::No};
    } else {
        return false;
    }
    return true;
}

}  // namespace

void readDirectory(const QString &directory, ReadKinds kinds, const std::function<void(const DirectoryItem &)> &sink) {
    const bool directoriesOnly = kinds == ReadKinds::DirectoriesOnly;
    const std::wstring pattern = searchPattern(directory);
    WIN32_FIND_DATAW found;
    // The basic information level leaves out the short names, and the large
    // fetch asks for many entries at a time.
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             directoriesOnly ? FindExSearchLimitToDirectories : FindExSearchNameMatch,
                                             nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const QString top = directory.endsWith(QLatin1Char('/')) ? directory.chopped(1) : directory;
    do {
        const QStringView name(found.cFileName);
        const bool isDirectory = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        // The attributes come with the name. A symbolic link or junction
        // shows as the kind the entry itself carries; a shortcut as the kind
        // of its target.
        DirectoryItem item;
        if (!isDirectory && name.endsWith(QLatin1String(".lnk"))) {
            if (!shortcutItem(top, name, item))
                continue;
        } else if (isDirectory) {
            item = {name, EntryKind::Directory, Executable::No};
        } else {
            item = {name, EntryKind::File, hasRunnableExtension(name) ? Executable::Yes : Executable::No};
        }
        if (!directoriesOnly || item.kind == EntryKind::Directory)
            sink(item);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool isExecutableFile(const QString &path) { return hasRunnableExtension(path); }

}  // namespace browser
