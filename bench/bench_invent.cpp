// Inventing names: learning a list of 1,000,000 different entries and
// inventing 100,000 new ones from it, beside reading the list.
//
//   bench_invent [entries] [invented]      (default: 1000000 100000)
//
// The list is made up of three syllables an entry, every entry different
// ("Brandel", "Osvirtha"...), about nine characters each, written to a file
// and read as --invent reads a list. In this process, as the median of several
// runs of the processor time:
//   read     the file read into the list pane's lines, with their count (the
//            reference: what every use of the list costs first)
//   learn    the model learned from every entry
//   invent   the invented entries drawn from it, one batch, none twice
#include "bench/bench_common.h"

#include "generator/random_source.h"
#include "names/bulk_word_lists.h"
#include "names/name_inventor.h"

#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Three or four of 100 syllables, chosen by a hash of the entry's number;
// an entry that comes again is left out, so all are different.
QByteArray makeNames(int entries) {
    static const char *const onsets[] = {"b", "br", "d", "dr", "f", "g", "k", "l", "m", "th"};
    static const char *const vowels[] = {"a", "e", "i", "o", "u", "ae", "ei", "y", "ia", "or"};
    QList<QByteArray> syllables;
    for (const char *onset : onsets)
        for (const char *vowel : vowels)
            syllables << QByteArray(onset) + vowel;
    QByteArray out;
    out.reserve(qsizetype(entries) * 12);
    QSet<QByteArray> made;
    for (std::uint64_t i = 0; made.size() < entries; ++i) {
        std::uint64_t x = (i + 1) * 0x9E3779B97F4A7C15ull;
        x ^= x >> 29;
        QByteArray name;
        for (int s = 0, n = 3 + int(x % 2); s < n; ++s) {
            x /= 100;
            name += syllables[int(x % 100)];
        }
        name[0] = char(name[0] - 'a' + 'A');
        if (!made.contains(name)) {
            made.insert(name);
            out += name + "\r\n";
        }
    }
    return out;
}

// The median processor time of one run, in milliseconds.
template <class F>
double cpuMedianMs(int runs, F &&f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        bench::CpuTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return bench::median(times);
}

}  // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int invented = argc > 2 ? std::atoi(argv[2]) : 100000;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("names.txt")));
    const QByteArray bytes = makeNames(entries);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();

    bulk::DrawableList list;
    const double read = cpuMedianMs(5, [&] {
        list = bulk::readDrawableList(dir.path(), "names.txt", 1, bulk::Entries::All);
    });
    std::optional<invent::NameModel> model;
    const double learn = cpuMedianMs(5, [&] { model.emplace(list.allEntries); });
    int made = 0;
    const double invent = cpuMedianMs(5, [&] {
        RandomSource random([] { return std::uint32_t(0); });
        random.setSeed(12345);
        invent::Batch batch(*model, random);
        for (made = 0; made < invented && batch.next(); ++made) {
        }
    });
    if (made != invented || model->entryCount() != entries) {
        std::fprintf(stderr, "invented %d of %d from %d entries\n", made, invented, model->entryCount());
        return 1;
    }
    std::printf("a list of %d entries (%lld bytes), %d invented, median ms\n", entries,
                static_cast<long long>(bytes.size()), invented);
    std::printf("%-28s %9.2f\n", "read (reference)", read);
    std::printf("%-28s %9.2f\n", "learn", learn);
    std::printf("%-28s %9.2f\n", "invent", invent);
    return 0;
}
