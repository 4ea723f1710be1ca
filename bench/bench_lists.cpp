// Loading a big word list, beside its two references.
//
//   bench_lists [entries...]      (default: 10000 100000 1000000)
//
// For each size it writes a list of entries of about 12 characters to a file
// and measures, each in a process of its own so that the peak memory is that
// of the one measure, as the median of several runs of the processor time the
// measure takes (which other work on the machine does not stretch):
//   floor   reading and decoding the file alone (textfile::readTextFile)
//   qt      QPlainTextEdit::setPlainText of the same text, then the first
//           paint, in a pane of the list pane's size and font
//   pane    TextPane::Load of the file, its Count() and the first paint: what
//           opening a list cost the user with the general text pane
//   list    the same with the ListPane, the main window's list pane
// and the memory each took at its peak above what the process held before.
// Both panes' counts are checked against the number of entries. A second
// table splits the text pane's load into its steps: read and decode, hand the
// text to the pane (setPlainText), count, paint. A third times the list pane's
// line operations on the loaded list: Count() unchanged, one character typed
// in the middle and the Count() after it, Line(i) near the end.
#include "bench/bench_common.h"

#include "app/fonts.h"
#include "generator/text_file.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

void setUpPane(QAbstractScrollArea *pane) {
    // The geometry, font and scroll bars of the main window's list 1.
    pane->setGeometry(16, 96, 161, 209);
    pane->setFont(fonts::arial(11));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(pane))
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->show();
    QCoreApplication::processEvents();
}

// Median nanoseconds of one call of f, over batches of calls.
template <class F>
double nanosPerCall(int calls, F &&f) {
    std::vector<double> batches;
    for (int b = 0; b < 9; ++b) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < calls; ++i)
            f(i);
        batches.push_back(double(t.nsecsElapsed()) / calls);
    }
    return bench::median(batches);
}

// The list pane's line operations on the loaded list; prints "count_ns",
// "typing_us" and "line_us" lines.
void measureListOperations(ListPane &pane) {
    volatile int sink = 0;
    std::printf("count_ns %.1f\n", nanosPerCall(100000, [&](int) { sink = sink + pane.count(); }));
    ListText &text = pane.lines();
    const int middle = text.lineCount() / 2;
    const TextPos at{middle, int(text.lineText(middle).size())};
    // A letter typed and taken away again, each followed by the count the
    // refresh asks for.
    const double typing = nanosPerCall(200, [&](int i) {
        if (i % 2 == 0)
            text.edit(at, at, u"x", ListText::EditKind::Typing);
        else
            text.edit(at, {at.line, at.column + 1}, QStringView());
        sink = sink + pane.count();
    });
    std::printf("typing_us %.2f\n", typing / 1000);
    const int last = pane.count() - 1;
    std::printf("line_us %.2f\n", nanosPerCall(2000, [&](int i) { sink = sink + int(pane.line(last - i % 50).size()); }) / 1000);
}

// One measure in this process; prints "ms", "peak_bytes" and "count" lines.
int measureOnce(int argc, char *argv[], const QString &measure, const QString &path, int runs) {
    QApplication app(argc, argv);
    std::vector<double> times;
    qint64 base = 0;
    qint64 peak = 0;
    int count = -1;
    auto timeRun = [&](auto &&prepare, auto &&run) {
        for (int i = 0; i < runs; ++i) {
            prepare();
            if (i == 0)
                base = bench::residentBytes();
            bench::CpuTimer t;
            t.start();
            run();
            times.push_back(double(t.nsecsElapsed()) / 1e6);
            if (i == 0)
                peak = bench::peakResidentBytes();
        }
    };
    if (measure == QLatin1String("floor")) {
        timeRun([] {}, [&] { count = int(textfile::readTextFile(path).text.size()); });
    } else if (measure == QLatin1String("qt")) {
        QPlainTextEdit pane;
        setUpPane(&pane);
        const QString text = textfile::readTextFile(path).text;
        timeRun([&] { pane.setPlainText(QString()); QCoreApplication::processEvents(); },
                [&] {
                    pane.setPlainText(text);
                    QCoreApplication::processEvents();
                });
        count = pane.document()->blockCount() - 1;
    } else if (measure == QLatin1String("split")) {
        // The steps of a load one by one: read and decode, hand the text to the
        // pane, count, paint.
        TextPane pane;
        setUpPane(&pane);
        std::vector<double> steps[4];
        for (int i = 0; i < runs; ++i) {
            pane.setPaneText(QString());
            QCoreApplication::processEvents();
            bench::CpuTimer t;
            t.start();
            const DecodedText file = textfile::readTextFile(path);
            steps[0].push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            pane.setPaneText(file.text);
            steps[1].push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            count = pane.count();
            steps[2].push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            QCoreApplication::processEvents();
            steps[3].push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("read_ms %.3f\nset_ms %.3f\ncount_ms %.3f\npaint_ms %.3f\n", bench::median(steps[0]),
                    bench::median(steps[1]), bench::median(steps[2]), bench::median(steps[3]));
    } else {
        // From file to a shown pane with its count, the pane emptied between runs.
        const auto timeLoads = [&](auto &pane) {
            setUpPane(&pane);
            timeRun([&] { pane.setPaneText(QString()); QCoreApplication::processEvents(); },
                    [&] {
                        pane.load(path);
                        count = pane.count();
                        QCoreApplication::processEvents();
                    });
        };
        if (measure == QLatin1String("list")) {
            ListPane pane;
            timeLoads(pane);
            measureListOperations(pane);
        } else {
            TextPane pane;
            timeLoads(pane);
        }
    }
    std::printf("ms %.3f\npeak_bytes %lld\ncount %d\n", bench::median(times), static_cast<long long>(peak - base), count);
    std::fflush(stdout);
    _exit(0);  // freeing a million blocks is not part of any measure
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc == 5 && QByteArray(argv[1]) == "--measure")
        return measureOnce(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));

    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};

    const QString self = QCoreApplication::applicationFilePath();
    const QStringList env = {QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    QTemporaryDir dir;
    std::printf("load, median ms of processor time; memory: peak above the process's start, MB and as a multiple of the file\n");
    std::printf("%9s %8s | %8s %9s %9s %8s | %6s %6s %6s %6s | %8s %8s %8s %8s %7s %7s\n", "entries", "file MB", "floor",
                "qt", "pane", "list", "pane/qt", "/floor", "list/qt", "/floor", "floor MB", "qt MB", "pane MB",
                "list MB", "x file", "x file");
    bool countsRight = true;
    std::vector<QByteArray> splits, listOps;
    for (int n : sizes) {
        const QString path = dir.filePath(QStringLiteral("list%1.txt").arg(n));
        const QByteArray bytes = bench::makeList(n);
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return 1;
        }
        const QString runs = QString::number(n >= 1000000 ? 3 : 5);
        double ms[4], mb[4];
        const char *measures[4] = {"floor", "qt", "pane", "list"};
        for (int m = 0; m < 4; ++m) {
            const QByteArray out =
                bench::runChild(self, {QStringLiteral("--measure"), QLatin1String(measures[m]), path, runs}, {}, env);
            ms[m] = bench::valueOf(out, "ms");
            mb[m] = bench::valueOf(out, "peak_bytes") / 1e6;
            if (m >= 2 && int(bench::valueOf(out, "count")) != n) {
                std::fprintf(stderr, "%s counted %d entries, expected %d\n", measures[m], int(bench::valueOf(out, "count")), n);
                countsRight = false;
            }
            if (m == 3)
                listOps.push_back(out);
        }
        const double fileMb = bytes.size() / 1e6;
        std::printf("%9d %8.1f | %8.1f %9.1f %9.1f %8.1f | %7.2f %6.1f %7.2f %6.1f | %8.0f %8.0f %8.0f %8.0f %7.1f %7.1f\n", n,
                    fileMb, ms[0], ms[1], ms[2], ms[3], ms[2] / ms[1], ms[2] / ms[0], ms[3] / ms[1], ms[3] / ms[0], mb[0],
                    mb[1], mb[2], mb[3], mb[2] / fileMb, mb[3] / fileMb);
        std::fflush(stdout);
        splits.push_back(bench::runChild(self, {QStringLiteral("--measure"), QStringLiteral("split"), path, runs}, {}, env));
    }
    std::printf("\nthe pane's load step by step, median ms of processor time\n%9s | %8s %9s %8s %8s\n", "entries", "read", "set", "count",
                "paint");
    for (size_t i = 0; i < sizes.size(); ++i)
        std::printf("%9d | %8.1f %9.1f %8.1f %8.1f\n", sizes[i], bench::valueOf(splits[i], "read_ms"),
                    bench::valueOf(splits[i], "set_ms"), bench::valueOf(splits[i], "count_ms"),
                    bench::valueOf(splits[i], "paint_ms"));
    std::printf("\nthe list pane's line operations on the loaded list\n%9s | %10s %12s %10s\n", "entries",
                "Count() ns", "typing us", "Line() us");
    for (size_t i = 0; i < sizes.size(); ++i)
        std::printf("%9d | %10.1f %12.2f %10.2f\n", sizes[i], bench::valueOf(listOps[i], "count_ns"),
                    bench::valueOf(listOps[i], "typing_us"), bench::valueOf(listOps[i], "line_us"));
    std::printf("targets at 1,000,000: list/qt at most 0.33, list/floor at most 20, list memory at most 10 x file;\n"
                "Count() unchanged under a microsecond, typing as fast at every size\n");
    return countsRight ? 0 : 1;
}
