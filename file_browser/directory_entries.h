#pragma once
// What the file browser shows of a directory: the entries of its file list and
// the lines of its directory list. Names starting with "." are hidden entries
// and never shown, except the "." and ".." entries of the file list. Both lists
// are sorted by their text as list_order.h says.
#include "file_browser/file_listing.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace browser {

// True when the name matches the wildcard pattern: "*" stands for any run of
// characters, "?" for one; letters match without regard to case. A pattern
// ending in ".*" also matches a name without any dot, so "*.*" matches every
// name.
bool matchesMask(QStringView name, QStringView pattern);

// A name holding "*" or "?" is a pattern: no file can bear it, so loading or
// saving under it fails.
bool isWildcardName(const QString &name);

// The file list of a directory for a mask of one or more patterns separated by
// ";": every entry matching one of them that is a directory, a file or a
// dangling link, sorted by its shown text. Device nodes, sockets and pipes are
// system entries and left out. An unreadable directory gives no entries. When
// subdirectories is given, the same read puts there the names of the visible
// subdirectories, whatever the mask (see directoryLines).
FileListing readFileListing(const QString &directory, const QString &mask, QStringList *subdirectories = nullptr);
// The same entries, each with its picture.
QList<FileEntry> listFileEntries(const QString &directory, const QString &mask);

enum class FolderPicture { Open, Current, Closed };

struct DirectoryLine {
    QString text;  // "/" for the root, else one name
    QString path;  // the absolute directory this line opens
    int level;     // indentation steps
    FolderPicture picture;
    bool operator==(const DirectoryLine &) const = default;
};

// The directory list for an absolute, clean directory path: one line per level
// from the root down to the directory itself, then its visible subdirectories
// (directories and links to directories) sorted without regard to case, one
// level further in.
QList<DirectoryLine> directoryLines(const QString &directory);
// The same from the names of the subdirectories, read with the file list.
QList<DirectoryLine> directoryLines(const QString &directory, QStringList subdirectories);
// The path levels alone, without reading the directory.
QList<DirectoryLine> pathLines(const QString &directory);

}  // namespace browser
