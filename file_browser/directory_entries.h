#pragma once
// What the file browser shows of a directory: the entries of its file list and
// the lines of its directory list. Names starting with "." are hidden entries
// and never shown, except the "." and ".." entries of the file list. Both lists
// are sorted by their text as list_order.h says.
#include <QList>
#include <QString>

namespace browser {

enum class EntryPicture { Document, Program, Folder };

struct FileEntry {
    QString text;  // a file's name as stored, or a directory's name in brackets
    EntryPicture picture;
    // A file whose name does not make it a program, while its permissions may:
    // settlePicture() asks the system, for the entries on show.
    bool pictureByPermissions = false;
    bool operator==(const FileEntry &) const = default;
};

}  // namespace browser
Q_DECLARE_TYPEINFO(browser::FileEntry, Q_RELOCATABLE_TYPE);
namespace browser {

enum class FolderPicture { Open, Current, Closed };

struct DirectoryLine {
    QString text;  // "/" for the root, else one name
    QString path;  // the absolute directory this line opens
    int level;     // indentation steps
    FolderPicture picture;
    bool operator==(const DirectoryLine &) const = default;
};

// True when the name matches the wildcard pattern: "*" stands for any run of
// characters, "?" for one; letters match without regard to case. A pattern
// ending in ".*" also matches a name without any dot, so "*.*" matches every
// name.
bool matchesMask(const QString &name, const QString &pattern);

// A name holding "*" or "?" is a pattern: no file can bear it, so loading or
// saving under it fails.
bool isWildcardName(const QString &name);

// The file list of a directory for a mask of one or more patterns separated by
// ";": every entry matching one of them that is a directory, a file or a
// dangling link, sorted by its shown text. Device nodes, sockets and pipes are
// system entries and left out. An unreadable directory gives no entries.
// Pictures that depend on a file's permissions are left to settlePicture().
QList<FileEntry> readFileEntries(const QString &directory, const QString &mask);
// Gives the entry of that directory its final picture.
void settlePicture(const QString &directory, FileEntry &entry);
// The file list with every picture settled.
QList<FileEntry> listFileEntries(const QString &directory, const QString &mask);

// The picture of a file: a program for the extensions ".exe", ".com", ".bat"
// and ".pif" (any case) and for files anyone may execute; a document otherwise.
EntryPicture filePicture(const QString &name, bool executable);

// The directory list for an absolute, clean directory path: one line per level
// from the root down to the directory itself, then its visible subdirectories
// (directories and links to directories) sorted without regard to case, one
// level further in.
QList<DirectoryLine> directoryLines(const QString &directory);
// The path levels alone, without reading the directory.
QList<DirectoryLine> pathLines(const QString &directory);

}  // namespace browser
