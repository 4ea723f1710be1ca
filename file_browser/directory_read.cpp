/*
 * Gathers each entry that the callback form of readDirectory hands over into a list, kept in the
 * order given.
 */
#include "file_browser/directory_read.h"

namespace browser {

QList<DirectoryItem> readDirectory(const QString &directory, ReadKinds kinds) {
    QList<DirectoryItem> items;
    readDirectory(directory, kinds, [&items](DirectoryItem &&item) { items.append(std::move(item)); });
    return items;
}

}  // namespace browser
