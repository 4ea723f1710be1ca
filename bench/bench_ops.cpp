// What the commands a user repeats cost, at growing list sizes, in the real
// main window.
//
//   bench_ops [--sizes 100,100000,1000000]
//       times: median microseconds of one command
//   bench_ops --instructions [--check] [--valgrind PATH] [--sizes ...]
//       instructions of one command, counted by valgrind's callgrind;
//       --check fails when a flat cost is not flat (see below)
//   bench_ops --commands
//       mode change with the default lists, tutorial pick and export
//
// Each size runs in a process of its own. The process writes both default
// word lists with that many entries (wordlist1.txt and wordlist2.txt in a
// temporary directory), creates the program's windows, shows the main window
// and lets its first activation load them. Then, both lists unchanged:
//   idle            one 100 ms refresh, MainWindow::refreshCounts
//   generate        one click on generate; the count fields hold 100, so every
//                   draw fetches one of the first 100 entries, which are the same
//                   at every size, and the clock is a fixed sequence
//   generate+paint  the click and the repaint it causes
//   typing          one key typed at the end of an entry in the middle of list 1
//                   (a letter and a backspace in turn), then the next refresh
//   typing+paint    the key, the repaint, the refresh
//   backspace       the letter typed taken away again, then the refresh
//   backspace-widest  the same at the end of the widest entry in view, with a
//                   letter typed there first: a layout that keeps the widest
//                   line of the document (Qt's plain-text layout does) must
//                   look at every line for the new widest then
// A letter typed is taken away again, and a letter deleted typed again,
// outside the measure, so every repetition meets the same list.
// The lists repeat every 100 entries, so the window shows the same text at
// every size and only the amount of text differs.
//
// The check: the idle refresh costs under 5,000 instructions at every size, and
// no command costs more than 10 % above its cost at the smallest size.
#include "bench/bench_common.h"

#include "app/failure_guard.h"
#include "app/window_ops.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "tutorials/catalogue.h"
#include "tutorials/tutorial_library_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else  // without valgrind's header the instruction counts are not available
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

constexpr qint64 kIdleLimit = 5000;
constexpr double kFlatTolerance = 0.10;

// The environment of the measuring processes: no display, no platform notes.
const QStringList kOffscreen = {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("QT_LOGGING_RULES=qt.qpa.*=false")};

// The commands; the check holds each of them to a flat cost.
const char *const kOps[] = {"idle", "generate", "generate+paint", "typing", "typing+paint", "backspace",
                            "backspace-widest"};

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void processEvents() { QCoreApplication::processEvents(); }

// Creates the windows, shows the main window and waits for its first load.
void startProgram() {
    failures::setReporter([](const QString &text) {
        std::fprintf(stderr, "failure: %s\n", qPrintable(text));
        std::fflush(stderr);
        _exit(3);
    });
    QApplication::setCursorFlashTime(0);  // a steady caret: no blink timer between measures
    registry::createAllWindows();
    registry::windows().mainWindow()->refreshTimer->stop();  // refreshes happen only where a measure asks for one
    windows::Show(registry::windows().mainWindow());
    QElapsedTimer waited;
    waited.start();
    while (!registry::windows().mainWindow()->firstLoadDone() && waited.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!registry::windows().mainWindow()->firstLoadDone())
        registry::windows().mainWindow()->windowActivated();  // a platform that did not activate the window
    registry::windows().mainWindow()->refreshCounts();
    processEvents();
}

struct Op {
    const char *name;
    std::function<void()> run;
    std::function<void()> prepare;  // once, before the first run
    std::function<void()> undo;     // if any, after each run, not measured: puts the list back
};

// The caret at the end of a line of list 1, scrolled into view.
void placeCaret(int line) {
    const ListText &text = registry::windows().mainWindow()->listPane1->lines();
    registry::windows().mainWindow()->listPane1->setCaretPosition(text.offsetOf({line, int(text.lineText(line).size())}));
    processEvents();
}

std::vector<Op> makeOps(int entries) {
    // A clock that steps through a fixed sequence of times of day.
    auto tick = std::make_shared<std::uint32_t>(0);
    registry::windows().mainWindow()->random() = RandomSource([tick] { return (*tick += 37) % 86400000u; });
    auto key = [](Qt::Key k) { QTest::keyClick(registry::windows().mainWindow()->listPane1, k); };
    registry::windows().mainWindow()->listPane1->setFocus();
    placeCaret(bench::shortMiddleLine(entries));
    // What the user would type into the count fields to draw from the first 100.
    auto firstHundred = [] {
        registry::windows().mainWindow()->countField1->setText(QStringLiteral("100"));
        registry::windows().mainWindow()->countField2->setText(QStringLiteral("100"));
    };
    auto refresh = [] { registry::windows().mainWindow()->refreshCounts(); };
    const std::function<void()> nothing;
    return {
        {"idle", [] { registry::windows().mainWindow()->refreshCounts(); }, refresh, nothing},
        {"generate", [] { registry::windows().mainWindow()->generate(); }, firstHundred, nothing},
        {"generate+paint", [] { registry::windows().mainWindow()->generate(); processEvents(); }, firstHundred, nothing},
        {"typing", [key] { key(Qt::Key_X); registry::windows().mainWindow()->refreshCounts(); }, refresh, [key] { key(Qt::Key_Backspace); }},
        {"typing+paint", [key] { key(Qt::Key_X); processEvents(); registry::windows().mainWindow()->refreshCounts(); }, refresh,
         [key] { key(Qt::Key_Backspace); processEvents(); }},
        {"backspace", [key] { key(Qt::Key_Backspace); registry::windows().mainWindow()->refreshCounts(); }, [key] { key(Qt::Key_X); },
         [key] { key(Qt::Key_X); }},
        {"backspace-widest", [key] { key(Qt::Key_Backspace); registry::windows().mainWindow()->refreshCounts(); },
         [key, entries] {
             placeCaret(bench::widestMiddleLine(entries));
             key(Qt::Key_X);
         },
         [key] { key(Qt::Key_X); }},
    };
}

int repetitions(const char *op, bool underCallgrind) {
    const QByteArray name(op);
    if (underCallgrind)
        return name == "idle" ? 200 : 40;
    return name == "idle" ? 20000 : 200;
}

// One size, in this process. Prints "name value" lines: per command, the
// median microseconds (time mode); under callgrind the counts go to its dumps.
int runSize(int argc, char *argv[], int entries, bool underCallgrind) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray list = bench::makeList(entries);
    if (!writeFile(dir.filePath(QStringLiteral("wordlist1.txt")), list) ||
        !writeFile(dir.filePath(QStringLiteral("wordlist2.txt")), list) || !QDir::setCurrent(dir.path()))
        return 2;
    startProgram();
    std::printf("count1 %d\ncount2 %d\n", registry::windows().mainWindow()->listPane1->count(), registry::windows().mainWindow()->listPane2->count());

    for (const Op &op : makeOps(entries)) {
        const int reps = repetitions(op.name, underCallgrind);
        op.prepare();
        for (int i = 0; i < 4; ++i) {
            op.run();  // warm: first calls resolve symbols and fill caches
            if (op.undo)
                op.undo();
        }
        processEvents();
        if (underCallgrind) {
            CALLGRIND_ZERO_STATS;
            CALLGRIND_START_INSTRUMENTATION;
            for (int i = 0; i < reps; ++i) {
                op.run();
                if (!op.undo)
                    continue;
                CALLGRIND_TOGGLE_COLLECT;
                op.undo();
                CALLGRIND_TOGGLE_COLLECT;
            }
            CALLGRIND_STOP_INSTRUMENTATION;
            CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(op.name)).arg(reps)));
            processEvents();
            continue;
        }
        std::vector<double> perOp;
        for (int batch = 0; batch < 7; ++batch) {
            qint64 ns = 0;
            QElapsedTimer t;
            if (!op.undo) {
                t.start();
                for (int i = 0; i < reps; ++i)
                    op.run();
                ns = t.nsecsElapsed();
            }
            for (int i = 0; op.undo && i < reps; ++i) {
                t.start();
                op.run();
                ns += t.nsecsElapsed();
                op.undo();
            }
            perOp.push_back(double(ns) / 1e3 / reps);
            processEvents();
        }
        std::printf("%s %.3f\n", op.name, bench::median(perOp));
    }
    std::fflush(stdout);
    _exit(0);  // tearing down a million-entry list is not measured
}

std::vector<int> parseSizes(const QString &text) {
    std::vector<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes.push_back(part.toInt());
    return sizes;
}

void printHeader(const char *unit) {
    std::printf("%9s |", "entries");
    for (const char *op : kOps)
        std::printf(" %15s", op);
    std::printf("   (%s)\n", unit);
}

QStringList childArguments(int entries, bool underCallgrind) {
    QStringList args = {QStringLiteral("--child"), QString::number(entries)};
    if (underCallgrind)
        args << QStringLiteral("--callgrind");
    return args;
}

int compareTimes(const std::vector<int> &sizes) {
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("one command, median microseconds\n");
    printHeader("us");
    for (int n : sizes) {
        const QByteArray out =
            bench::runChild(self, childArguments(n, false), {}, kOffscreen);
        std::printf("%9d |", n);
        for (const char *op : kOps)
            std::printf(" %15.2f", bench::valueOf(out, op));
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("target: generate under 100 us; every command flat in the list's length\n");
    return 0;
}

int compareInstructions(const std::vector<int> &sizes, const QString &valgrind, bool check) {
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("one command, instructions (callgrind)\n");
    printHeader("Ir");
    std::map<std::string, std::vector<double>> counts;
    bool ok = true;
    for (int n : sizes) {
        const auto parts = bench::runUnderCallgrind(valgrind, self, childArguments(n, true), false, {},
                                                    kOffscreen);
        std::map<std::string, double> perOp;
        for (const bench::CallgrindPart &part : parts) {
            const QList<QByteArray> fields = part.trigger.split(' ');
            if (fields.size() == 2 && fields[1].toInt() > 0)
                perOp[fields[0].toStdString()] = double(part.instructions) / fields[1].toInt();
        }
        std::printf("%9d |", n);
        for (const char *op : kOps) {
            if (!perOp.count(op)) {
                std::printf(" %15s", "missing");
                ok = false;
                continue;
            }
            std::printf(" %15.0f", perOp[op]);
            counts[op].push_back(perOp[op]);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    if (!check)
        return 0;
    for (const char *op : kOps) {
        const std::vector<double> &c = counts[op];
        for (size_t i = 0; i < c.size(); ++i) {
            if (QByteArray(op) == "idle" && c[i] >= kIdleLimit) {
                std::printf("FAIL: idle refresh at %d entries costs %.0f instructions, limit %lld\n", sizes[i], c[i],
                            static_cast<long long>(kIdleLimit));
                ok = false;
            }
            if (c[i] > c[0] * (1 + kFlatTolerance)) {
                std::printf("FAIL: %s at %d entries costs %.0f instructions, %.0f %% above its %.0f at %d\n", op, sizes[i],
                            c[i], (c[i] / c[0] - 1) * 100, c[0], sizes[0]);
                ok = false;
            }
        }
    }
    std::printf(ok ? "check passed: idle under %lld instructions, every command within %.0f %% of its smallest-size cost\n"
                   : "check FAILED (idle limit %lld instructions, tolerance %.0f %%)\n",
                static_cast<long long>(kIdleLimit), kFlatTolerance * 100);
    return ok ? 0 : 1;
}

// Mode change with the default lists; the tutorial library's largest body
// picked and exported. Times in this process.
int runCommands(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (!QDir::setCurrent(QStringLiteral(VEXO_DATA_DIR)))
        return 2;
    startProgram();

    std::vector<double> modeMs;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        registry::windows().mainWindow()->selectMode(i % 2 ? modes::Mode::GameTitle : modes::Mode::Hero);
        registry::windows().mainWindow()->refreshCounts();
        processEvents();
        modeMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    // The largest and the smallest body of the catalogue, picked in turn.
    const tutorials::Catalogue &catalogue = tutorials::Catalogue::builtIn();
    const tutorials::CatalogueEntry *largest = nullptr, *smallest = nullptr;
    qsizetype largestSize = 0;
    for (const tutorials::CatalogueEntry &e : catalogue.entries()) {
        const qsizetype size = catalogue.body(e).size();
        if (!largest || size > largestSize) {
            largest = &e;
            largestSize = size;
        }
        if (!smallest || size < catalogue.body(*smallest).size())
            smallest = &e;
    }
    if (!largest)
        return 2;
    windows::Show(registry::windows().tutorialLibrary());
    processEvents();
    auto pick = [](const tutorials::CatalogueEntry &e) {
        if (e.page == 1)
            registry::windows().tutorialLibrary()->showPage1();
        else
            registry::windows().tutorialLibrary()->showPage2();
        (e.page == 1 ? registry::windows().tutorialLibrary()->page1List : registry::windows().tutorialLibrary()->page2List)->setCurrentRow(e.position);
        processEvents();
    };
    QTemporaryDir dir;
    const QString exportName = dir.filePath(QStringLiteral("tutorial.txt"));
    std::vector<double> pickMs, exportMs;
    for (int i = 0; i < 20; ++i) {
        pick(*smallest);
        QElapsedTimer t;
        t.start();
        pick(*largest);
        pickMs.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        registry::windows().tutorialLibrary()->saveBodyTo(exportName);
        exportMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("mode_ms %.3f\nbody_kb %.1f\npick_ms %.3f\nexport_ms %.3f\n", bench::median(modeMs), largestSize / 1024.0,
                bench::median(pickMs), bench::median(exportMs));
    std::fflush(stdout);
    _exit(0);
}

int compareCommands() {
    const QByteArray out = bench::runChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--commands-once")}, {},
                                           kOffscreen);
    std::printf("mode change (default lists, then refresh and repaint): %.2f ms median\n", bench::valueOf(out, "mode_ms"));
    std::printf("tutorial: pick of the largest body (%.1f KB, with repaint): %.2f ms; export: %.2f ms (median)\n",
                bench::valueOf(out, "body_kb"), bench::valueOf(out, "pick_ms"), bench::valueOf(out, "export_ms"));
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == QLatin1String("--child"))
        return runSize(argc, argv, args.value(1).toInt(), args.contains(QLatin1String("--callgrind")));
    if (args.value(0) == QLatin1String("--commands-once"))
        return runCommands(argc, argv);

    QCoreApplication app(argc, argv);
    std::vector<int> sizes = {100, 100000, 1000000};
    const qsizetype sizesAt = args.indexOf(QLatin1String("--sizes"));
    if (sizesAt >= 0)
        sizes = parseSizes(args.value(sizesAt + 1));
    if (args.contains(QLatin1String("--commands")))
        return compareCommands();
    if (args.contains(QLatin1String("--instructions"))) {
        const qsizetype at = args.indexOf(QLatin1String("--valgrind"));
        const QString valgrind = bench::findValgrind(at >= 0 ? args.value(at + 1) : QString());
        if (valgrind.isEmpty()) {
            std::fprintf(stderr, "valgrind not found\n");
            return 2;
        }
        return compareInstructions(sizes, valgrind, args.contains(QLatin1String("--check")));
    }
    return compareTimes(sizes);
}
