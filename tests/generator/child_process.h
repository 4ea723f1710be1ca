#pragma once
// Runs part of a test in a child process: as an unprivileged user (the suite
// runs as root in CI, and root reads and writes everything), under a file-size
// limit, or simply where a fault cannot take the test runner down with it.
//
// The body returns an empty text when everything it checked held, or a
// description of what did not; the parent gets that text back, or a note
// that the child died or could not drop its privileges.
#include <QString>

#include <cerrno>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childprocess {

// The user and group "nobody" and "nogroup" of Debian.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

struct Conditions {
    bool unprivileged = false;  // run as nobody:nogroup with no other group
    rlim_t fileSizeLimit = RLIM_INFINITY;  // RLIMIT_FSIZE, in bytes
    // An empty /proc (in a mount namespace of the child's own), as on a system
    // without one: files cannot be named through /proc/self/fd there.
    bool withoutProc = false;
};

// What run() returns when the child could not hide /proc (not root, or no
// mount namespaces where the tests run).
inline const char kNoMountNamespace[] = "no mount namespace here";

inline QString run(const Conditions &conditions, const std::function<QString()> &body) {
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("no fork");
    if (pid == 0) {
        ::close(channel[0]);
        QString result;
        if (conditions.fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{conditions.fileSizeLimit, conditions.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                result = QStringLiteral("setrlimit failed");
        }
        if (conditions.withoutProc &&
            (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount("none", "/proc", "tmpfs", 0, "size=4k") != 0))
            result = QString::fromLatin1(kNoMountNamespace);
        if (result.isEmpty() && conditions.unprivileged && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0)
                result = QStringLiteral("could not become nobody");
            else if (::setuid(0) == 0)
                result = QStringLiteral("still able to become root");
        }
        if (result.isEmpty()) {
            try {
                result = body();
            } catch (const std::exception &e) {
                result = QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(e.what()));
            }
        }
        const QByteArray bytes = result.toUtf8();
        (void)!::write(channel[1], bytes.constData(), static_cast<size_t>(bytes.size()));
        ::_exit(0);  // no destructors, no atexit handlers of the parent's state
    }
    ::close(channel[1]);
    QByteArray reply;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        reply.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was killed by signal %1").arg(WTERMSIG(status));
    return QString::fromUtf8(reply);
}

}  // namespace childprocess
