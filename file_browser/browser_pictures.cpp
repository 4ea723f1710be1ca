/*
 * Maps each entry, folder and drive kind to its picture, loading each picture from the resources
 * on first use and handing out the cached pixmap afterwards. Each switch falls back to one default
 * picture.
 */
#include "file_browser/browser_pictures.h"

#include "app/pictures.h"

#include <QHash>

namespace browser {
namespace {

QPixmap cached(const char *name) {
    // The key is the name's pointer, so lookups compare addresses, not characters.
    static QHash<const char *, QPixmap> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end())
        it = pictures.insert(name, pictures::loadWithTransparentCorner(QStringLiteral(":/browser/%1.png").arg(QLatin1String(name))));
    return *it;
}

}  // namespace

QPixmap picture(EntryPicture kind) {
    switch (kind) {
    case EntryPicture::Program: return cached("file_program");
    case EntryPicture::Folder: return cached("folder_closed");
    // Document, and any value not listed, take the document picture.
    case EntryPicture::Document: break;
    }
    return cached("file_document");
}

QPixmap picture(FolderPicture kind) {
    switch (kind) {
    case FolderPicture::Open: return cached("folder_open");
    case FolderPicture::Current: return cached("folder_current");
    case FolderPicture::Closed: break;
    }
    return cached("folder_closed");
}

QPixmap picture(DriveKind kind) {
    switch (kind) {
    case DriveKind::Removable: return cached("drive_removable");
    case DriveKind::Network: return cached("drive_network");
    case DriveKind::CdRom: return cached("drive_cdrom");
    case DriveKind::Ram: return cached("drive_ram");
    case DriveKind::Fixed: break;
    }
    return cached("drive_fixed");
}

}  // namespace browser
