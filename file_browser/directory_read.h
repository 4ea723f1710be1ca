#pragma once
// Reading a directory for the browser's lists: each entry's name and kind, taken
// from the directory read itself wherever the system gives it there, so that a
// folder of many files costs little more than reading its names. Each system
// has its own implementation (directory_read_linux.cpp,
// directory_read_windows.cpp).
#include <QString>
#include <QStringView>
#include <functional>

namespace browser {

enum class EntryKind : quint8 {
    Directory,     // a directory, or a link to one
    File,          // a file, or a link to one
    DanglingLink,  // a link whose target cannot be reached
};

// Whether a file is a program by more than its name.
enum class Executable : quint8 {
    No,
    Yes,
    Unknown,  // ask isExecutableFile() when it matters
};

struct DirectoryItem {
    QStringView name;  // valid while the sink runs
    EntryKind kind = EntryKind::File;
    Executable executable = Executable::No;  // No for directories and dangling links
};

enum class ReadKinds { All, DirectoriesOnly };

// Hands each entry of the directory to the sink, in the order the system gives
// them, the "." and ".." entries included where the system lists them. Entries
// of other kinds (devices, sockets, pipes) are left out, and so are names the
// system holds that are not valid text in the file name encoding. An
// unreadable directory gives none.
void readDirectory(const QString &directory, ReadKinds kinds, const std::function<void(const DirectoryItem &)> &sink);

// Whether the file's permissions let anyone run it (for a link: its target's).
bool isExecutableFile(const QString &path);

}  // namespace browser
