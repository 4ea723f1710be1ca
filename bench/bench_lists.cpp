// Timing of the list panes at growing sizes, beside Qt's own text widget.
//
//   bench_lists [entries...]      (default: 10000 100000 1000000)
//
// For each size it writes a list of entries of about 12 characters to a file
// and reports, as medians of several runs:
//   read      reading and decoding the file alone (the floor)
//   qt        QPlainTextEdit::setPlainText of the same text, shown
//   load      TextPane::Load (file to pane) plus the first Count()
//   count     Count() with nothing changed
//   typed     one character typed in the middle, then Count()
//   line      Line(i) near the end
// and the peak memory of the process so far.
#include "app/fonts.h"
#include "generator/text_file.h"
#include "generator/text_pane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

QByteArray makeList(int entries) {
    static const char *parts[] = {"Ash", "Bright", "Cinder", "Dusk", "Ember", "Frost", "Gale", "Hollow",
                                  "Iron", "Jade", "Kestrel", "Lumen", "Mire", "Night", "Oak", "Pale"};
    QByteArray out;
    out.reserve(qsizetype(entries) * 14);
    unsigned x = 12345;
    for (int i = 0; i < entries; ++i) {
        x = x * 1103515245u + 12345u;
        out += parts[(x >> 16) % 16];
        out += ' ';
        out += parts[(x >> 20) % 16];
        out += "\r\n";
    }
    return out;
}

template <class F>
double medianMs(int runs, F &&f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long peakMemoryMb() {
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void setUpPane(QPlainTextEdit *pane) {
    pane->setGeometry(16, 96, 161, 209);
    pane->setFont(fonts::arial(11));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->show();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};

    QTemporaryDir dir;
    std::printf("%9s %9s %9s %9s %7s %7s %10s %10s %10s %8s\n", "entries", "file MB", "read ms", "qt ms", "load ms",
                "/qt", "count us", "typed us", "line us", "peak MB");
    for (int n : sizes) {
        const QString path = dir.filePath(QStringLiteral("list%1.txt").arg(n));
        const QByteArray bytes = makeList(n);
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        const int runs = n >= 1000000 ? 3 : 5;
        const double readMs = medianMs(runs, [&] { (void)textfile::readTextFile(path); });

        const QString text = textfile::readTextFile(path).text;
        QPlainTextEdit reference;
        setUpPane(&reference);
        const double qtMs = medianMs(runs, [&] {
            reference.setPlainText(QString());
            reference.setPlainText(text);
            QCoreApplication::processEvents();
        });
        reference.setPlainText(QString());

        TextPane pane;
        setUpPane(&pane);
        int count = 0;
        const double loadMs = medianMs(runs, [&] {
            pane.setPaneText(QString());
            pane.Load(path);
            count = pane.Count();
            QCoreApplication::processEvents();
        });
        if (count != n)
            std::fprintf(stderr, "count %d, expected %d\n", count, n);

        const int reps = 100000;
        const double countUs = medianMs(5, [&] { for (int i = 0; i < reps; ++i) count += pane.Count(); }) * 1000 / reps;

        QTextCursor cursor(pane.document()->findBlockByNumber(n / 2));
        const double typedUs = medianMs(5, [&] {
            cursor.insertText(QStringLiteral("x"));
            count += pane.Count();
        }) * 1000;
        const double lineUs = medianMs(5, [&] { for (int i = 0; i < 1000; ++i) (void)pane.Line(n - 1 - i); }) * 1000 / 1000;

        std::printf("%9d %9.1f %9.1f %9.1f %7.1f %7.2f %10.4f %10.1f %10.2f %8ld\n", n, bytes.size() / 1e6, readMs, qtMs,
                    loadMs, loadMs / qtMs, countUs, typedUs, lineUs, peakMemoryMb());
        std::fflush(stdout);
    }
    return 0;
}
