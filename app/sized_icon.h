#pragma once
// An icon drawn in several sizes, one picture file each. A size is decoded only
// when something asks for it: most desktops ask for one or two sizes of a
// window icon, or none at all, and decoding the large ones costs start-up time.
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace sizedicon {

struct SizedFile {
    int size;      // the picture is size × size pixels
    QString path;  // a file or a resource
};

// files: ordered from the smallest size to the largest.
QIcon fromFiles(const QList<SizedFile> &files);

}  // namespace sizedicon
