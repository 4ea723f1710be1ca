// readdir, as ls -f reads a folder.
#include "bench/folder_names.h"

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <dirent.h>

namespace bench {

qsizetype readFolderNames(const QString &path, bool keep) {
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return 0;
    QByteArray names;
    qsizetype length = 0;
    while (const dirent *entry = ::readdir(dir)) {
        // Each name counts its bytes plus one for the terminator, so "a.txt" adds 6; "." and ".."
        // come through readdir and count like any name.
        length += qsizetype(std::strlen(entry->d_name)) + 1;
        if (keep) {
            // The buffer grows by exactly that amount and is never returned.
            names += entry->d_name;
            names += '\0';
        }
    }
    ::closedir(dir);
    return length;
}

}  // namespace bench
