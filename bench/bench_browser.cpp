// Reading a big folder in the file browser, beside reading its names alone.
//
//   bench_browser [entries | --folder PATH]...  (default: 1000 10000 100000)
//
// For each size it makes a folder of that many entries (bench::makeFolder),
// or takes a folder made beforehand, and measures, as the median processor time of several runs:
//   readdir     the system's read of the folder (readdir; FindFirstFileEx on
//               Windows), no name kept
//   names       reading the folder's names alone: the same read, every name
//               copied into one buffer (what ls -f does, but for printing them)
//   file list   the file list's read of the folder: the kind of each entry,
//               the mask, the order; what the dialog reads when it enters it
//               (pictures that need a file's permissions are asked for the
//               lines shown, in the list box)
//   dir list    the directory list's read of the same folder
//   list box    the file list control reading the folder and showing it:
//               read, fill, layout and first paint (offscreen)
// The dialog's first showing, timed from outside, is bench_browser_showing.
#include "bench/bench_common.h"
#include "bench/folder_names.h"

#include "file_browser/browser_controls.h"
#include "file_browser/directory_entries.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstring>

namespace {

template <class F>
double cpuMs(F &&f) {
    bench::CpuTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

struct FolderTimes {
    double readdir, names, fileList, dirList, listBox;
};

FolderTimes measureFolder(const QString &path, int runs) {
    FolderTimes t {};
    volatile qsizetype sink = 0;
    // The reads take turns, so that a change in the machine's load or in the
    // state of the memory allocator touches all of them alike.
    std::vector<double> readdir, names, fileList, dirList;
    for (int i = 0; i < runs; ++i) {
        readdir.push_back(cpuMs([&] { sink = sink + bench::readFolderNames(path, false); }));
        names.push_back(cpuMs([&] { sink = sink + bench::readFolderNames(path, true); }));
        fileList.push_back(cpuMs([&] { sink = sink + browser::readFileListing(path, QStringLiteral("*.*")).size(); }));
        dirList.push_back(cpuMs([&] { sink = sink + browser::directoryLines(path).size(); }));
    }
    t.readdir = bench::median(readdir);
    t.names = bench::median(names);
    t.fileList = bench::median(fileList);
    t.dirList = bench::median(dirList);

    // The file list control in a window of the dialog's size, emptied between
    // runs by reading an empty folder.
    QTemporaryDir empty;
    QWidget window;
    window.resize(409, 306);
    auto *list = new FileListBox(&window);
    list->setGeometry(216, 56, 177, 161);
    window.show();
    QCoreApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        list->setDirectory(empty.path());
        QCoreApplication::processEvents();
        bench::CpuTimer timer;
        timer.start();
        list->setDirectory(path);
        QCoreApplication::processEvents();
        list->viewport()->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (list->count() < 3) {
            std::fprintf(stderr, "the file list read nothing from %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    t.listBox = bench::median(times);
    return t;
}

// A folder to read: one the benchmark makes of that many entries, or one
// given, made beforehand.
struct Folder {
    int entries = 0;
    QString given;
};

int compareReads(int argc, char *argv[], const std::vector<Folder> &folders) {
    QApplication app(argc, argv);
    std::printf("reading a folder, median ms (of processor time; of wall time on Windows)\n");
    std::printf("%9s | %8s %8s %10s %9s %9s | %11s %13s %10s\n", "entries", "readdir", "names", "file list", "dir list",
                "list box", "file/names", "file/readdir", "box/names");
    for (const Folder &folder : folders) {
        QTemporaryDir made;
        QString path = folder.given;
        int n = folder.entries;
        if (path.isEmpty()) {
            bench::makeFolder(made.path(), n);
            path = made.path();
        } else {
            n = int(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size());
        }
        const FolderTimes t = measureFolder(path, 21);
        std::printf("%9d | %8.2f %8.2f %10.2f %9.2f %9.2f | %11.2f %13.2f %10.2f\n", n, t.readdir, t.names, t.fileList,
                    t.dirList, t.listBox, t.fileList / t.names, t.fileList / t.readdir, t.listBox / t.names);
        std::fflush(stdout);
    }
    std::printf("target at 100,000: the file list's read at most 3 times the names\n");
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    std::vector<Folder> folders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            folders.push_back({0, QString::fromLocal8Bit(argv[++i])});
        else
            folders.push_back({std::atoi(argv[i]), {}});
    }
    if (folders.empty())
        folders = {{1000, {}}, {10000, {}}, {100000, {}}};
    return compareReads(argc, argv, folders);
}
