// The open dialog's first showing in a big folder, timed from outside as the
// user meets it, beside the system's full listing of the same folder (ls -l;
// dir on Windows).
//
//   bench_browser_showing [entries] [runs] [folder]   (default: 100000 7)
//
// It needs a desktop: on Linux an X display (DISPLAY) with a window manager,
// which bench/run.sh starts. The program is started in a folder of that many
// entries (bench::makeFolder, or the folder given, made beforehand; plus the
// two default word lists, so that it starts without a message); once its main window is active and the program
// idle, Ctrl+A is sent, and the time runs until the window "Ouvrir une liste
// de mots" is shown (dialog_showing_<system>.cpp). Beside it: the listing,
// from start to end, its output thrown away. Each run is a fresh program; the
// first run warms the file cache and is not counted.
#include "bench/bench_common.h"
#include "bench/dialog_showing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

int compareShowing(int entries, int runs, const QString &given) {
    using namespace bench::showing;
    if (!desktopPresent()) {
        std::printf("(no desktop: the dialog's showing is not measured)\n");
        return 0;
    }
    QTemporaryDir made;
    const QDir dir(given.isEmpty() ? made.path() : given);
    if (given.isEmpty())
        bench::makeFolder(dir.path(), entries);
    for (const char *list : {"wordlist1.txt", "wordlist2.txt"})
        QFile::copy(QStringLiteral(VEXO_DATA_DIR "/") + QLatin1String(list), dir.filePath(QLatin1String(list)));
    std::vector<double> showing, listing;
    for (int i = 0; i < runs + 1; ++i) {
        const double shown = dialogShowingMs(dir.path(), QStringLiteral("Ouvrir une liste de mots"));
        const double listed = folderListingMs(dir.path());
        if (i == 0)
            continue;
        showing.push_back(shown);
        listing.push_back(listed);
    }
    const double show = bench::median(showing), list = bench::median(listing);
    std::printf("the open dialog's first showing in a folder of %d entries, median of %d runs, ms of wall time\n", entries,
                runs);
    std::printf("%15s %10s %8s\n", "Ctrl+A to shown", folderListingName(), "ratio");
    std::printf("%15.1f %10.1f %8.2f\n", show, list, show / list);
    std::printf("target: at most a quarter of %s (%s)\n", folderListingName(), keyNote());
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    return compareShowing(argc > 1 ? std::atoi(argv[1]) : 100000, argc > 2 ? std::atoi(argv[2]) : 7,
                          argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
}
