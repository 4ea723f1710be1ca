// The program on an X display with a window manager, watched through the X
// server: its windows by their process (_NET_WM_PID), the active window, and
// every window mapped; Ctrl+A is sent with xdotool. The listing beside it is
// ls -l.
#include "bench/dialog_showing.h"

#include <QFile>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench::showing {
namespace {

qint64 nowNs() {
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Starts the command, in the directory when one is given, its output thrown
// away when quiet. Programs of ours draw on the X display.
pid_t spawn(const std::vector<QByteArray> &command, const QByteArray &directory, bool quiet) {
    std::vector<char *> argv;
    for (const QByteArray &a : command)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (directory.isEmpty() || ::chdir(directory.constData()) == 0)
            execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool ended(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The processor time a process has used so far, in clock ticks.
long long cpuTicks(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// What the window manager and the X server say about the program's windows.
class Desktop {
public:
    Desktop() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            return;
        root_ = DefaultRootWindow(display_);
        clientList_ = XInternAtom(display_, "_NET_CLIENT_LIST", False);
        activeWindow_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        wmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(display_, "UTF8_STRING", False);
        // Every window mapped on the screen and every change of the window
        // manager's lists wakes the waits below.
        XSelectInput(display_, root_, SubstructureNotifyMask | PropertyChangeMask);
    }
    ~Desktop() {
        if (display_)
            XCloseDisplay(display_);
    }
    bool open() const { return display_ != nullptr; }

    // The viewable window of the process with that title ("" for any), or 0.
    Window find(pid_t pid, const QByteArray &title) {
        for (Window w : windowList(root_, clientList_)) {
            if (cardinal(w, wmPid_) != pid || (!title.isEmpty() && name(w) != title))
                continue;
            XWindowAttributes attributes {};
            if (XGetWindowAttributes(display_, w, &attributes) && attributes.map_state == IsViewable)
                return w;
        }
        return 0;
    }
    Window active() {
        const std::vector<Window> list = windowList(root_, activeWindow_);
        return list.empty() ? 0 : list.front();
    }

    // Waits until the condition holds, looking again at every event of the
    // screen; gives the moment it held, or 0 after the time.
    qint64 waitUntil(const std::function<bool()> &condition, int timeoutMs) {
        const qint64 deadline = nowNs() + qint64(timeoutMs) * 1000000;
        for (;;) {
            if (condition())
                return nowNs();
            const qint64 left = deadline - nowNs();
            if (left <= 0)
                return 0;
            if (!XPending(display_)) {
                fd_set fds;
                FD_ZERO(&fds);
                FD_SET(ConnectionNumber(display_), &fds);
                timeval tv {long(left / 1000000000), long(left % 1000000000 / 1000)};
                select(ConnectionNumber(display_) + 1, &fds, nullptr, nullptr, &tv);
            }
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
            }
        }
    }

private:
    std::vector<Window> windowList(Window w, Atom property) {
        std::vector<Window> list;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display_, w, property, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            if (format == 32)
                for (unsigned long i = 0; i < count; ++i)
                    list.push_back(reinterpret_cast<Window *>(data)[i]);
            XFree(data);
        }
        return list;
    }
    long cardinal(Window w, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        long value = -1;
        if (XGetWindowProperty(display_, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            if (format == 32 && count == 1)
                value = *reinterpret_cast<long *>(data);
            XFree(data);
        }
        return value;
    }
    QByteArray name(Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        QByteArray value;
        if (XGetWindowProperty(display_, w, wmName_, 0, 1024, False, utf8_, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            value = QByteArray(reinterpret_cast<const char *>(data), qsizetype(count));
            XFree(data);
        }
        return value;
    }

    Display *display_;
    Window root_ = 0;
    Atom clientList_ = None, activeWindow_ = None, wmPid_ = None, wmName_ = None, utf8_ = None;
};

Desktop &theDesktop() {
    static Desktop desktop;
    return desktop;
}

}  // namespace

bool desktopPresent() { return theDesktop().open(); }

// From the key to the window mapped.
double dialogShowingMs(const QString &directory, const QString &title) {
    Desktop &desktop = theDesktop();
    const QByteArray folder = QFile::encodeName(directory);
    const pid_t program = spawn({QByteArray(VEXO_PROGRAM)}, folder, true);
    const auto stop = [&] {
        ::kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
    };
    Window main = 0;
    if (!desktop.waitUntil([&] { return (main = desktop.find(program, {})) != 0 && desktop.active() == main; }, 60000)) {
        std::fprintf(stderr, "the program's window did not become active\n");
        stop();
        std::exit(1);
    }
    // Idle: no processor time used over a tenth of a second (given up on
    // after half a minute).
    long long before = -2;
    for (int tries = 0; tries < 300 && cpuTicks(program) != before; ++tries) {
        before = cpuTicks(program);
        ::usleep(100000);
    }
    const QByteArray caption = title.toUtf8();
    const qint64 start = nowNs();
    const pid_t key = spawn({"xdotool", "key", "--clearmodifiers", "ctrl+a"}, {}, false);
    const qint64 mapped = desktop.waitUntil([&] { return desktop.find(program, caption) != 0; }, 60000);
    const bool keySent = ended(key);
    stop();
    if (!keySent || !mapped) {
        std::fprintf(stderr, keySent ? "the dialog did not appear\n" : "xdotool failed\n");
        std::exit(1);
    }
    return double(mapped - start) / 1e6;
}

double folderListingMs(const QString &folder) {
    const qint64 start = nowNs();
    const pid_t ls = spawn({"ls", "-l", QFile::encodeName(folder)}, {}, true);
    if (!ended(ls)) {
        std::fprintf(stderr, "ls -l failed\n");
        std::exit(1);
    }
    return double(nowNs() - start) / 1e6;
}

const char *folderListingName() { return "ls -l"; }

const char *keyNote() { return "the key's time includes starting xdotool"; }

}  // namespace bench::showing
