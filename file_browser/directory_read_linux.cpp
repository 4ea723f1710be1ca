#include "file_browser/directory_read_linux.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace browser {
namespace {

std::optional<EntryKind> kindOfMode(mode_t mode) {
    if (S_ISDIR(mode))
        return EntryKind::Directory;
    if (S_ISREG(mode))
        return EntryKind::File;
    return std::nullopt;
}

std::optional<EntryKind> kindOfLinkTarget(int directoryFd, const char *name) {
    struct stat target {};
    if (::fstatat(directoryFd, name, &target, 0) != 0)
        return EntryKind::DanglingLink;  // also a loop, or a target out of reach
    return kindOfMode(target.st_mode);
}

// Decodes names from the file name encoding, UTF-8 here, into one buffer.
class NameDecoder {
public:
    // The name, valid until the next one is decoded; none for a name that is
    // not valid UTF-8, which is not listed. A name may start with a byte order
    // mark, which is part of the name.
    std::optional<QStringView> decode(const char *bytes) {
        const qsizetype length = qsizetype(std::strlen(bytes));
        room(length);
        // Plain ASCII, the usual case, is widened as it is.
        qsizetype ascii = 0;
        for (; ascii < length && static_cast<unsigned char>(bytes[ascii]) < 0x80; ++ascii)
            decoded_[ascii] = QLatin1Char(bytes[ascii]);
        if (ascii == length)
            return QStringView(decoded_.data(), length);
        const QByteArrayView name(bytes, length);
        if (!name.isValidUtf8())
            return std::nullopt;
        room(utf8_.requiredSpace(length));
        const QChar *end = utf8_.appendToBuffer(decoded_.data(), name);
        return QStringView(decoded_.data(), end);
    }

private:
    void room(qsizetype size) {
        if (decoded_.size() < size)
            decoded_.resize(size);
    }

    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    QVarLengthArray<QChar, 256> decoded_;
};

// Closes the directory however the read ends.
struct OpenDirectory {
    DIR *dir;
    ~OpenDirectory() {
        if (dir)
            ::closedir(dir);
    }
};

}  // namespace

std::optional<EntryKind> entryKind(int directoryFd, const char *name, unsigned char type) {
    switch (type) {
    case DT_DIR: return EntryKind::Directory;
    case DT_REG: return EntryKind::File;
    case DT_LNK: return kindOfLinkTarget(directoryFd, name);
    case DT_UNKNOWN: break;
    default: return std::nullopt;
    }
    struct stat entry {};
    if (::fstatat(directoryFd, name, &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return S_ISLNK(entry.st_mode) ? kindOfLinkTarget(directoryFd, name) : kindOfMode(entry.st_mode);
}

void readDirectory(const QString &directory, ReadKinds kinds, const std::function<void(const DirectoryItem &)> &sink) {
    const OpenDirectory open{::opendir(QFile::encodeName(directory).constData())};
    if (!open.dir)
        return;
    const int fd = ::dirfd(open.dir);
    const bool directoriesOnly = kinds == ReadKinds::DirectoriesOnly;
    NameDecoder decoder;
    while (const dirent *entry = ::readdir(open.dir)) {
        if (directoriesOnly && entry->d_type != DT_DIR && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        const std::optional<QStringView> name = decoder.decode(entry->d_name);
        if (!name)
            continue;
        const std::optional<EntryKind> kind = entryKind(fd, entry->d_name, entry->d_type);
        if (!kind || (directoriesOnly && *kind != EntryKind::Directory))
            continue;
        // Whether a file may be run is asked only for the files shown.
        const Executable executable = *kind == EntryKind::File ? Executable::Unknown : Executable::No;
        sink({*name, *kind, executable});
    }
}

bool isExecutableFile(const QString &path) {
    struct stat file {};
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 && (file.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

}  // namespace browser
