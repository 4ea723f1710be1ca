#pragma once
// The system's own read of a folder's names, the reference the file browser's
// read is measured against (folder_names_<system>.cpp).
#include <QString>

namespace bench {

// Reads the folder's names and nothing else, copying each into one buffer when
// keep is set; gives the length of the names, a terminator after each.
qsizetype readFolderNames(const QString &path, bool keep);

}  // namespace bench
