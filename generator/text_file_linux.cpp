// Reading and safely writing files on Linux: the new file of a save is made
// without a name (O_TMPFILE) and named beside its target once it is written
// whole, then renamed over the target.
#include "generator/text_file.h"

#include "app/failure.h"
#include "generator/file_to_end.h"
#include "generator/save_file_names.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {
namespace {

class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() { if (fd_ >= 0) ::close(fd_); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int fd_;
};

// Follows symbolic links (a chain of them) to the path whose file a save replaces.
QByteArray resolveLinks(QByteArray path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(PATH_MAX + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), PATH_MAX);
        if (n <= 0)
            return path;
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            target.prepend(slash >= 0 ? path.left(slash + 1) : QByteArray());
        }
        path = target;
    }
    return path;
}

QByteArray directoryOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

bool writeAll(int fd, QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(std::min<qsizetype>(left, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

mode_t defaultNewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Under a file-size limit (RLIMIT_FSIZE) a write past it raises SIGXFSZ, whose
// default action ends the program at once, with every list it has not saved.
// Ignored, the write fails with EFBIG instead and the save reports it.
void ignoreFileSizeSignal() {
    static const bool ignored = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

// A save's new file is named after its target (save_file_names.h); a name of
// at most 255 bytes.
QByteArray newFilePrefix(const QByteArray &base) { return saveFilePrefix(base, 200); }

// Removes the new files that earlier saves of the same target left when they
// were killed after naming them. A running save holds a lock on its new file
// from the start, so only the files of dead saves can be locked here.
void removeLeftovers(const QByteArray &dir, const QByteArray &prefix) {
    DIR *d = ::opendir(dir.constData());
    if (!d)
        return;
    const int dfd = ::dirfd(d);
    while (const dirent *entry = ::readdir(d)) {
        const QByteArrayView entryName(entry->d_name);
        if (!entryName.startsWith(prefix) || !hasSaveFileSuffix(entryName, prefix.size()))
            continue;
        const int fd = ::openat(dfd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dfd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

// A new file without a name: it vanishes with the process if the save is
// killed while writing. Needs O_TMPFILE and /proc to name it later; -1 where
// either is missing.
int openUnnamed(const QByteArray &dir) {
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the unnamed file a name beside its target, so that it can replace it.
bool nameUnnamed(int fd, const QByteArray &dir, const QByteArray &prefix, QByteArray &name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = dir + '/' + prefix + saveFileSuffix();
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

}  // namespace

QByteArray readFileBytes(const QString &name, qsizetype capacity) {
    if (name.isEmpty())
        throw Failure::cannotOpen(name);
    const QByteArray path = QFile::encodeName(name);
    if (path.contains('\0'))
        throw Failure::cannotOpen(name);
    // Anything but a regular file is refused before it is opened: opening a
    // FIFO would let a program waiting to write into it go on, and opening a
    // device can set the device going.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Failure::cannotOpen(name);
    // O_NONBLOCK: should the name be swapped for a FIFO meanwhile, the open
    // still does not wait for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw Failure::cannotOpen(name);
    FdCloser closer(fd);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw Failure::cannotOpen(name);
    return readToEnd(quint64(st.st_size), capacity, name, [fd](char *p, qsizetype n) -> qint64 {
        for (;;) {
            const ssize_t got = ::read(fd, p, static_cast<size_t>(n));
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return got;
        }
    });
}

void writeFileSafely(const QString &name, QByteArrayView bytes) {
    ignoreFileSizeSignal();
    if (name.isEmpty())
        throw Failure::cannotCreate(name);
    const QByteArray given = QFile::encodeName(name);
    if (given.contains('\0') || given.endsWith('/'))
        throw Failure::cannotCreate(name);
    const QByteArray target = resolveLinks(given);

    mode_t mode = defaultNewFileMode();
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        // Only a regular file that may be written in place is replaced.
        if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 ||
            ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            throw Failure::cannotCreate(name);
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        throw Failure::cannotCreate(name);
    }

    const QByteArray dir = directoryOf(target);
    const QByteArray prefix = newFilePrefix(target.mid(target.lastIndexOf('/') + 1));
    removeLeftovers(dir, prefix);

    // The new file; it gets a name only once it is written whole, unless the
    // system cannot make unnamed files.
    QByteArray temp;
    int fd = openUnnamed(dir);
    if (fd < 0) {
        temp = dir + '/' + prefix + QByteArray(kSaveSuffixLength, 'X');
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            throw Failure::cannotCreate(name);
    }
    FdCloser closer(fd);  // closed after the rename, which ends the lock
    ::flock(fd, LOCK_EX);
    auto discard = [&] {
        if (!temp.isEmpty())
            ::unlink(temp.constData());
    };

    if (::fchmod(fd, mode) != 0) {
        discard();
        throw Failure::cannotCreate(name);
    }
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)!::fchown(fd, old.st_uid, old.st_gid);  // keep the owner where we may
    // Once fsync has succeeded the bytes are on the disk; closing the file
    // afterwards has nothing left to report on a local file system.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        discard();
        throw Failure::writeFailed();
    }
    if (temp.isEmpty() && !nameUnnamed(fd, dir, prefix, temp))
        throw Failure::cannotCreate(name);
    if (::rename(temp.constData(), target.constData()) != 0) {
        discard();
        throw Failure::cannotCreate(name);
    }
    // Make the new name itself durable, so a crash keeps old or new, never neither.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace textfile
