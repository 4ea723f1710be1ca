// Names in bulk: what 100,000 names cost, from the default lists.
//
//   bench_names [names]      (default: 100000)
//
// In this process, as the median of several runs of the processor time:
//   draws   the random source's draws alone, two a name: the floor
//   text, csv, json
//           the names drawn by the command line's drawer and written into
//           memory in each format
// Then the program itself, as the median wall time of a whole run:
//   start   vexotool --names 0: start-up and reading both lists, the floor
//   run     vexotool --names N, its output read by this process
// The game-title lists of data/ are used, and a fixed seed.
#include "bench/bench_common.h"

#include "generator/random_source.h"
#include "names/bulk_names.h"
#include "names/bulk_word_lists.h"
#include "names/name_format.h"

#include <QGuiApplication>

namespace {

double namesMs(const bulk::DrawableList &first, const bulk::DrawableList &second, int count, nameformat::Format format) {
    qsizetype bytes = 0;
    const double ms = bench::medianMs(7, [&] {
        bulk::NameDrawer drawer(first, second, 12345);
        nameformat::NameWriter writer(format);
        QByteArray out = writer.begin();
        for (int i = 0; i < count; ++i)
            out += writer.name(drawer.next());
        out += writer.end();
        bytes = out.size();
    });
    if (bytes == 0)
        std::exit(1);
    return ms;
}

}  // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const QString data = QStringLiteral(VEXO_DATA_DIR);
    const bulk::DrawableList first = bulk::readDrawableList(data, "wordlist1.txt", 1);
    const bulk::DrawableList second = bulk::readDrawableList(data, "wordlist2.txt", 2);

    std::printf("%d names from lists of %d and %d entries, median ms\n", count, first.count, second.count);
    volatile std::uint32_t sink = 0;
    const double floor = bench::medianMs(7, [&] {
        RandomSource random([] { return std::uint32_t(0); });
        random.setSeed(12345);
        for (int i = 0; i < 2 * count; ++i)
            sink = sink + random.draw(std::uint32_t(first.count + 1));
    });
    std::printf("%-28s %9.2f\n", "draws alone (floor)", floor);
    const std::pair<const char *, nameformat::Format> formats[] = {
        {"text", nameformat::Format::Text}, {"csv", nameformat::Format::Csv}, {"json", nameformat::Format::Json}};
    for (const auto &[name, format] : formats)
        std::printf("drawn and written, %-9s %9.2f\n", name, namesMs(first, second, count, format));

    const QString program = QStringLiteral(VEXO_PROGRAM);
    const QStringList common = {QStringLiteral("--lists"), data, QStringLiteral("--seed"), QStringLiteral("12345"),
                                QStringLiteral("--names")};
    const double start = bench::medianMs(5, [&] { bench::runChild(program, common + QStringList{QStringLiteral("0")}); });
    QByteArray out;
    const double run = bench::medianMs(5, [&] { out = bench::runChild(program, common + QStringList{QString::number(count)}); });
    if (out.count('\n') != count) {
        std::fprintf(stderr, "vexotool printed %lld lines, not %d\n", static_cast<long long>(out.count('\n')), count);
        return 1;
    }
    std::printf("%-28s %9.2f\n", "vexotool --names 0 (floor)", start);
    std::printf("vexotool --names %-10d %9.2f   (%.2f above the floor)\n", count, run, run - start);
    return 0;
}
