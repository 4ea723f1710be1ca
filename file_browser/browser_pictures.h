#pragma once
// The small pictures of the file browser's lists: 16 x 15 for folders and
// files, 16 x 11 for drives.
#include "file_browser/directory_entries.h"
#include "file_browser/volumes.h"

#include <QPixmap>

namespace browser {

QPixmap picture(EntryPicture kind);
QPixmap picture(FolderPicture kind);
QPixmap picture(DriveKind kind);

}  // namespace browser
