// Start-up of the program beside the least a Qt Widgets program does.
//
//   bench_startup [runs]                (default 15)
//   bench_startup --instructions
//   bench_startup --windows [runs]
//   ... --program PATH                  another build of the program, to compare
//
// Both programs run under the offscreen platform with the probe library
// preloaded (startup_probe.cpp), which ends each one as soon as its window has
// the focus and has been painted with the word lists loaded. The two programs
// take turns, so a change in the machine's load touches both alike; the first
// two runs of each warm the file cache and are not counted. Reported as
// medians: time from starting the process to the application object (loading
// and linking), to ready, and the ratio of the programs' times to ready; and
// the processor time each process used up to ready, with its ratio.
// A second reference, a window with one line of text, shows what the font
// system's start costs any program that draws text.
//
// --instructions counts, under valgrind's callgrind, the instructions each
// program runs from its start to ready: a figure that the machine's load does
// not move, for comparing two builds.
//
// --windows times, in a fresh process each run, the construction of every
// window in the order the program creates them and the first showing of the
// main window with its lists loaded; then, apart, what each secondary window
// builds when it is first shown.
#include "bench/bench_common.h"

#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/main_window.h"
#include "names/favourites.h"
#include "names/generated_names_window.h"
#include "names/save_names_dialog.h"
#include "program/window_registry.h"
#include "tutorials/tutorial_library_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcessEnvironment>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <map>

namespace {

qint64 nowNs() {
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct StartTimes {
    double toApplicationMs;
    double toReadyMs;
    double cpuMs;  // processor time the process used up to ready
};

QStringList probeEnvironment(const QString &probeOut, const QString &runtimeDir) {
    return {QStringLiteral("LD_PRELOAD=" VEXO_PROBE_LIBRARY), QStringLiteral("QT_QPA_PLATFORM=offscreen"),
            QStringLiteral("VEXO_PROBE_OUT=") + probeOut, QStringLiteral("XDG_RUNTIME_DIR=") + runtimeDir,
            QStringLiteral("QT_LOGGING_RULES=qt.qpa.*=false")};
}

struct Program {
    const char *name;
    QString path;
    QStringList arguments;
};

std::vector<Program> programs(const QString &program) {
    return {{"empty window", QStringLiteral(VEXO_MINIMAL_PROGRAM), {}},
            {"one text line", QStringLiteral(VEXO_MINIMAL_PROGRAM), {QStringLiteral("--text")}},
            {"vexotool", program, {}}};
}

// Starts the program in the data directory and waits for its end; gives the
// moment it was started and the processor time it used, user and system.
std::pair<qint64, double> runProgram(const Program &program, const QStringList &extraEnvironment) {
    std::vector<QByteArray> args = {QFile::encodeName(program.path)};
    for (const QString &a : program.arguments)
        args.push_back(a.toLocal8Bit());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &assignment : extraEnvironment)
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    std::vector<QByteArray> envs;
    for (const QString &assignment : env.toStringList())
        envs.push_back(assignment.toLocal8Bit());
    std::vector<char *> argv, envp;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (QByteArray &e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(QStringLiteral(VEXO_DATA_DIR));

    const qint64 start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(directory.constData()) == 0)
            execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed to start or to end\n", qPrintable(program.path));
        std::exit(1);
    }
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {start, cpuMs};
}

StartTimes startOnce(const Program &program, const QString &probeOut, const QString &runtimeDir) {
    QFile::remove(probeOut);
    const auto [start, cpuMs] = runProgram(program, probeEnvironment(probeOut, runtimeDir));
    QFile f(probeOut);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s ended without reaching ready\n", qPrintable(program.path));
        std::exit(1);
    }
    const QByteArray text = f.readAll();
    const double created = bench::valueOf(text, "created");
    const double ready = bench::valueOf(text, "ready");
    return {(created - double(start)) / 1e6, (ready - double(start)) / 1e6, cpuMs};
}

int compareStartUp(const QString &program, int runs) {
    QTemporaryDir dir;
    const QString probeOut = dir.filePath(QStringLiteral("probe.txt"));
    const std::vector<Program> all = programs(program);
    std::vector<std::vector<double>> toApp(all.size()), toReady(all.size()), cpu(all.size());
    for (int i = 0; i < runs + 2; ++i) {
        for (size_t p = 0; p < all.size(); ++p) {
            const StartTimes t = startOnce(all[p], probeOut, dir.path());
            if (i < 2)
                continue;
            toApp[p].push_back(t.toApplicationMs);
            toReady[p].push_back(t.toReadyMs);
            cpu[p].push_back(t.cpuMs);
        }
    }
    std::printf("start-up, offscreen, median of %d runs\n", runs);
    std::printf("%-16s %14s %10s %8s | %8s %8s\n", "program", "to app obj ms", "ready ms", "ratio", "CPU ms", "ratio");
    const double reference = bench::median(toReady[0]);
    const double cpuReference = bench::median(cpu[0]);
    for (size_t p = 0; p < all.size(); ++p)
        std::printf("%-16s %14.1f %10.1f %8.2f | %8.1f %8.2f\n", all[p].name, bench::median(toApp[p]),
                    bench::median(toReady[p]), bench::median(toReady[p]) / reference, bench::median(cpu[p]),
                    bench::median(cpu[p]) / cpuReference);
    std::printf("target: vexotool at most 1.30 times the empty window (CPU: the processor time used up to ready,\n"
                "which other programs on the machine do not stretch)\n");
    return 0;
}

int countStartUp(const QString &program, const QString &valgrind) {
    QTemporaryDir dir;
    const QString probeOut = dir.filePath(QStringLiteral("probe.txt"));
    std::printf("start-up, instructions to ready (callgrind)\n");
    double reference = 0;
    for (const Program &p : programs(program)) {
        const auto parts = bench::runUnderCallgrind(valgrind, p.path, p.arguments, true, QStringLiteral(VEXO_DATA_DIR),
                                                    probeEnvironment(probeOut, dir.path()));
        double total = 0;
        for (const bench::CallgrindPart &part : parts)
            total += double(part.instructions);
        if (reference == 0)
            reference = total;
        std::printf("%-16s %14.1f M %8.2f\n", p.name, total / 1e6, total / reference);
    }
    return 0;
}

// One run of the window breakdown, in this process: "name ms" lines.
int windowsOnce(int argc, char *argv[]) {
    QDir::setCurrent(QStringLiteral(VEXO_DATA_DIR));
    QApplication app(argc, argv);
    std::vector<std::pair<const char *, double>> times;
    auto timed = [&](const char *name, const std::function<void()> &step) {
        times.emplace_back(name, bench::medianMs(1, step));
    };
    // The order of the window registry, each window made on its own here so
    // that its cost is measured apart.
    MainWindow *mainWindow = nullptr;
    OpenList1Dialog *openList1Dialog = nullptr;
    OpenList2Dialog *openList2Dialog = nullptr;
    SaveList1Dialog *saveList1Dialog = nullptr;
    SaveList2Dialog *saveList2Dialog = nullptr;
    InfoWindow *versionWindow = nullptr;
    InfoWindow *creditsWindow = nullptr;
    InfoWindow *knownBugsWindow = nullptr;
    InfoWindow *supportWindow = nullptr;
    TutorialLibraryWindow *tutorialLibrary = nullptr;
    SaveTutorialDialog *saveTutorialDialog = nullptr;
    InfoWindow *whatsNewWindow = nullptr;
    GeneratedNamesWindow *generatedNamesWindow = nullptr;
    SaveNamesDialog *saveNamesDialog = nullptr;
    timed("Form1", [&] { mainWindow = new MainWindow; windows::setMainWindow(mainWindow); });
    timed("Form2", [&] { openList1Dialog = new OpenList1Dialog(mainWindow); });
    timed("Form4", [&] { openList2Dialog = new OpenList2Dialog(mainWindow); });
    timed("Form3", [&] { saveList1Dialog = new SaveList1Dialog(mainWindow); });
    timed("Form6", [&] { saveList2Dialog = new SaveList2Dialog(mainWindow); });
    timed("Form7", [&] { versionWindow = new InfoWindow(mainWindow, info_windows::version()); });
    timed("Form8", [&] { creditsWindow = new InfoWindow(mainWindow, info_windows::credits()); });
    timed("Form9", [&] { knownBugsWindow = new InfoWindow(mainWindow, info_windows::knownBugs()); });
    timed("Form10", [&] { supportWindow = new InfoWindow(mainWindow, info_windows::support()); });
    timed("Form14", [&] { tutorialLibrary = new TutorialLibraryWindow(mainWindow); });
    timed("Form12", [&] { saveTutorialDialog = new SaveTutorialDialog(mainWindow); });
    timed("Form13", [&] { whatsNewWindow = new InfoWindow(mainWindow, info_windows::whatsNew()); });
    timed("FormGeneratedNames",
          [&] { generatedNamesWindow = new GeneratedNamesWindow(mainWindow, favourites::defaultPath()); });
    timed("FormSaveNames", [&] { saveNamesDialog = new SaveNamesDialog(mainWindow); });
    timed("show+lists", [&] {
        mainWindow->show();
        mainWindow->windowActivated();
        QCoreApplication::processEvents();
    });
    // Not start-up: what each secondary window builds at its first showing.
    const std::pair<const char *, AppWindow *> secondary[] = {
        {"Form2.build", openList1Dialog},   {"Form4.build", openList2Dialog},   {"Form3.build", saveList1Dialog},   {"Form6.build", saveList2Dialog},
        {"Form7.build", versionWindow},   {"Form8.build", creditsWindow},   {"Form9.build", knownBugsWindow},   {"Form10.build", supportWindow},
        {"Form14.build", tutorialLibrary}, {"Form12.build", saveTutorialDialog}, {"Form13.build", whatsNewWindow},
        {"FormGeneratedNames.build", generatedNamesWindow}, {"FormSaveNames.build", saveNamesDialog}};
    for (const auto &[name, form] : secondary)
        timed(name, [form = form] { form->ensureBuilt(); });
    for (const auto &[name, ms] : times)
        std::printf("%s %.3f\n", name, ms);
    std::fflush(stdout);
    _exit(0);  // the breakdown ends here; tearing the windows down is not measured
}

int windowBreakdown(const QString &self, int runs) {
    QTemporaryDir dir;
    std::map<QByteArray, std::vector<double>> times;
    std::vector<QByteArray> order;
    for (int i = 0; i < runs + 1; ++i) {
        const QByteArray out = bench::runChild(self, {QStringLiteral("--windows-once")}, QString(),
                                               {QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                                QStringLiteral("XDG_RUNTIME_DIR=") + dir.path()});
        if (i == 0)
            continue;
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 2)
                continue;
            if (!times.count(f[0]))
                order.push_back(f[0]);
            times[f[0]].push_back(f[1].toDouble());
        }
    }
    std::printf("window construction at start-up, in registry order, median of %d runs\n", runs);
    double total = 0;
    for (const QByteArray &name : order) {
        if (name.endsWith(".build"))
            continue;
        const double ms = bench::median(times[name]);
        total += ms;
        std::printf("%-24s %8.2f ms\n", name.constData(), ms);
    }
    std::printf("%-24s %8.2f ms\n", "all", total);
    std::printf("built at a secondary window's first showing (not start-up)\n");
    for (const QByteArray &name : order)
        if (name.endsWith(".build"))
            std::printf("%-24s %8.2f ms\n", name.constData(), bench::median(times[name]));
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.value(0) == QLatin1String("--windows-once"))
        return windowsOnce(argc, argv);
    QCoreApplication app(argc, argv);
    QString program = QStringLiteral(VEXO_PROGRAM);
    const qsizetype at = args.indexOf(QLatin1String("--program"));
    if (at >= 0) {
        program = args.value(at + 1);
        args.remove(at, 2);
    }
    if (args.value(0) == QLatin1String("--windows"))
        return windowBreakdown(QCoreApplication::applicationFilePath(), args.value(1, QStringLiteral("10")).toInt());
    if (args.value(0) == QLatin1String("--instructions")) {
        const QString valgrind = bench::findValgrind();
        if (valgrind.isEmpty()) {
            std::fprintf(stderr, "valgrind not found\n");
            return 2;
        }
        return countStartUp(program, valgrind);
    }
    return compareStartUp(program, args.value(0, QStringLiteral("15")).toInt());
}
