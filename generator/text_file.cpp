#include "generator/text_file.h"

#include "app/failure.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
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
    int release() { int fd = fd_; fd_ = -1; return fd; }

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

}  // namespace

DecodedText readTextFile(const QString &name, qsizetype capacity) {
    if (name.isEmpty())
        throw Failure::cannotOpen(name);
    const QByteArray path = QFile::encodeName(name);
    if (path.contains('\0'))
        throw Failure::cannotOpen(name);
    // O_NONBLOCK: opening a FIFO with no writer must not hang the program.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw Failure::cannotOpen(name);
    FdCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw Failure::cannotOpen(name);
    // Each character takes at most four bytes, so a larger file cannot fit.
    if (st.st_size / 4 > capacity)
        throw Failure::paneCapacity();

    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() + 65536);  // the file grew meanwhile
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            throw Failure::cannotOpen(name);
        if (n == 0)
            break;
        got += n;
        if (got / 4 > capacity)
            throw Failure::paneCapacity();
    }
    bytes.truncate(got);
    DecodedText text = textcodec::decodeFileBytes(bytes);
    // Each line break of the pane takes two characters (CR LF).
    if (text.text.size() + text.text.count(QLatin1Char('\n')) > capacity)
        throw Failure::paneCapacity();
    return text;
}

void writeFileSafely(const QString &name, QByteArrayView bytes) {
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
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    QByteArray temp = dir + "/." + base.left(200) + ".saving-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw Failure::cannotCreate(name);
    FdCloser closer(fd);
    auto discard = [&] { ::unlink(temp.constData()); };

    if (::fchmod(fd, mode) != 0) {
        discard();
        throw Failure::cannotCreate(name);
    }
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)!::fchown(fd, old.st_uid, old.st_gid);  // keep the owner where we may
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        discard();
        throw Failure::writeFailed();
    }
    if (::close(closer.release()) != 0) {
        discard();
        throw Failure::writeFailed();
    }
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
