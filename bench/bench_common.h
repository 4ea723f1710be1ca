#pragma once
// Helpers shared by the benchmark programs: the word lists they load, medians,
// memory readings and running a child process.
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// A word list of the given number of entries, CR LF after each, about twelve
// characters an entry. The entries repeat every 100 lines, so every list holds
// the same first 100 entries and the same text around the lines the
// benchmarks edit: two sizes then differ only in how much text there is.
inline QByteArray makeList(int entries) {
    static const char *const parts[] = {"Ash",   "Bright", "Cinder",  "Dusk",  "Ember", "Frost", "Gale", "Hollow",
                                        "Iron",  "Jade",   "Kestrel", "Lumen", "Mire",  "Night", "Oak",  "Pale"};
    QByteArray out;
    out.reserve(qsizetype(entries) * 14);
    for (int i = 0; i < entries; ++i) {
        unsigned x = static_cast<unsigned>(i % 100) * 2654435761u + 12345u;
        x ^= x >> 13;
        out += parts[x % 16];
        out += ' ';
        out += parts[(x >> 8) % 16];
        out += "\r\n";
    }
    return out;
}

// Lines of such a list near its middle: a short entry ("Ash Night"), which a
// letter more does not make the widest line in view, and the widest entry of
// the pattern ("Kestrel Kestrel"), five lines above it.
inline int shortMiddleLine(int entries) { return 100 * (entries / 200) + 60; }
inline int widestMiddleLine(int entries) { return 100 * (entries / 200) + 55; }

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Runs f `runs` times and gives the median time of one run, in milliseconds.
template <class F>
double medianMs(int runs, F &&f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// The processor time this thread has used, user and system, as a stopwatch: a
// busy machine that takes the processor away now and then does not stretch it.
// On Windows it is the wall time (process_figures_windows.cpp).
class CpuTimer {
public:
    void start();
    qint64 nsecsElapsed() const;

private:
    qint64 start_ = 0;
};

// Resident memory of this process now, and the most it ever held, in bytes.
qint64 residentBytes();
qint64 peakResidentBytes();

// Runs a program to its end and gives its standard output; a program that
// fails or cannot start ends the benchmark with its error output.
QByteArray runChild(const QString &program, const QStringList &arguments, const QString &workingDirectory = QString(),
                    const QStringList &extraEnvironment = {});

// Fills the (empty) directory with that many entries, as a game project keeps
// them: mostly pictures and sounds, every 200th a subfolder, every 1000th a
// program, every 7th name starting with a capital. Ends the benchmark when the
// system refuses one.
void makeFolder(const QString &path, int entries);

// The value of a "name value" line in a child's output, or -1.
double valueOf(const QByteArray &output, const char *name);

// One part of a run under callgrind: the instructions counted between two
// dumps, and what triggered the dump (for CALLGRIND_DUMP_STATS_AT(name): name).
struct CallgrindPart {
    QByteArray trigger;
    qint64 instructions = 0;
};

// Runs a program under valgrind's callgrind and gives its dumps in order.
// Without instrumentAtStart only what the program instruments itself, between
// CALLGRIND_START_INSTRUMENTATION and CALLGRIND_STOP_INSTRUMENTATION, counts.
std::vector<CallgrindPart> runUnderCallgrind(const QString &valgrind, const QString &program, const QStringList &arguments,
                                             bool instrumentAtStart, const QString &workingDirectory = QString(),
                                             const QStringList &extraEnvironment = {});

// The valgrind program: the one named, or the first on the PATH; empty when
// there is none.
QString findValgrind(const QString &named = QString());

}  // namespace bench
