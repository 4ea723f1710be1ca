// Reading a big folder in the file browser, beside reading its names alone.
//
//   bench_browser [entries...]                  (default: 1000 10000 100000)
//
// For each size it makes a folder of that many entries (bench::makeFolder)
// and measures, as the median processor time of several runs:
//   names       reading the folder's names alone: readdir, each name copied
//   file list   the file list's read of the folder: the kind of each entry,
//               the mask, the order; what the dialog reads when it enters it
//   dir list    the directory list's read of the same folder
//   list box    the file list control reading the folder and showing it:
//               read, fill, layout and first paint (offscreen)
// The dialog's first showing, timed from outside, is bench_browser_showing.
#include "bench/bench_common.h"

#include "file_browser/browser_controls.h"
#include "file_browser/directory_entries.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <dirent.h>

namespace {

// Reads the folder's names and nothing else; gives how many there were.
int readNames(const QByteArray &path) {
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return int(names.size());
}

template <class F>
double cpuMs(F &&f) {
    bench::CpuTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

struct FolderTimes {
    double names, fileList, dirList, listBox;
};

FolderTimes measureFolder(const QString &path, int runs) {
    const QByteArray native = QFile::encodeName(path);
    FolderTimes t {};
    volatile qsizetype sink = 0;
    // The reads take turns, so that a change in the machine's load or in the
    // state of the memory allocator touches all of them alike.
    std::vector<double> names, fileList, dirList;
    for (int i = 0; i < runs; ++i) {
        names.push_back(cpuMs([&] { sink = sink + readNames(native); }));
        fileList.push_back(cpuMs([&] { sink = sink + browser::readFileEntries(path, QStringLiteral("*.*")).size(); }));
        dirList.push_back(cpuMs([&] { sink = sink + browser::directoryLines(path).size(); }));
    }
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
            std::fprintf(stderr, "the file list read nothing from %s\n", native.constData());
            std::exit(1);
        }
    }
    t.listBox = bench::median(times);
    return t;
}

int compareReads(int argc, char *argv[], const std::vector<int> &sizes) {
    QApplication app(argc, argv);
    std::printf("reading a folder, median ms of processor time\n");
    std::printf("%9s | %8s %10s %9s %9s | %12s %12s\n", "entries", "names", "file list", "dir list", "list box",
                "file/names", "box/names");
    for (int n : sizes) {
        QTemporaryDir dir;
        bench::makeFolder(dir.path(), n);
        const FolderTimes t = measureFolder(dir.path(), 15);
        std::printf("%9d | %8.2f %10.2f %9.2f %9.2f | %12.2f %12.2f\n", n, t.names, t.fileList, t.dirList, t.listBox,
                    t.fileList / t.names, t.listBox / t.names);
        std::fflush(stdout);
    }
    std::printf("target at 100,000: the file list's read at most 3 times the names\n");
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 10000, 100000};
    return compareReads(argc, argv, sizes);
}
