// Prints every name the generate button can make from the default lists of
// each mode, with the number of clock values of a day that give it.
//
//   reachable_names [--dir FOLDER] [--by-clicks] [title|hero|heroine|item|equipment|skill ...]
//
// Each list is counted as the main window's list pane counts it, the way
// "vexotool --names" counts it (names/bulk_word_lists.h), so each count is the
// one its count field would show (an entry wider than its pane counts as more
// than one). Without a platform named in QT_QPA_PLATFORM it runs on the
// offscreen platform: it needs fonts, not a display.
#include "app/failure.h"
#include "generator/generator_modes.h"
#include "generator/list_text.h"
#include "generator/reachable_names.h"
#include "generator/text_file.h"
#include "names/bulk_word_lists.h"

#include <QGuiApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// Streams shared by print() and main(): results go to standard output, errors to standard error.
QTextStream out(stdout);
QTextStream err(stderr);

// Joins entry numbers with single spaces, so {3, 7} gives "3 7". An empty vector gives "none", so
// a summary line is never left blank.
QString entryNumbers(const std::vector<std::uint32_t> &entries) {
    if (entries.empty())
        return QStringLiteral("none");
    QStringList numbers;
    for (std::uint32_t k : entries)
        numbers << QString::number(k);
    return numbers.join(QLatin1Char(' '));
}

// Reads both files of a pair and counts each one as pane 1 or pane 2 would count it. readTextFile
// can throw a Failure here, which main() catches.
void print(const modes::ListPair &pair, bool byClicks) {
    ListText list1, list2;
    bulk::countAsPane(list1, textfile::readTextFile(QString::fromLatin1(pair.files.list1File)).text, 1);
    bulk::countAsPane(list2, textfile::readTextFile(QString::fromLatin1(pair.files.list2File)).text, 2);
    const int count1 = list1.count();
    const int count2 = list2.count();
    // The counts given are the pane counts, so an entry wider than its pane takes part as more
    // than one.
    namegen::NameSet set = namegen::reachableNames(list1, count1, list2, count2);
    // The stable sort keeps list order among names with the same number of clicks.
    if (byClicks)
        std::stable_sort(set.names.begin(), set.names.end(),
                         [](const auto &a, const auto &b) { return a.clicks > b.clicks; });

    out << "== " << pair.title << ": " << pair.files.list1File << " (count " << count1 << "), "
        << pair.files.list2File << " (count " << count2 << ")\n";
    // set.clicks is the number of clock values considered; the three unchanged counts are the
    // clicks that leave pane 1, pane 2 or both as they were.
    out << set.names.size() << " names over " << set.clicks << " clock values; pane 1 stays as it was on "
        << set.firstUnchanged << ", pane 2 on " << set.secondUnchanged << ", both on "
        << set.bothUnchanged << "\n";
    out << "    clicks  entries  name\n";
    // Each row right-aligns the clicks in 8 columns and each entry number in 3: 1200 clicks for
    // entries 4 and 17 print as "    1200    4  17  " followed by the two texts.
    for (const namegen::ReachableName &name : set.names)
        out << QStringLiteral("%1  %2 %3  ").arg(name.clicks, 8).arg(name.first, 3).arg(name.second, 3)
            << name.text1 << ' ' << name.text2 << '\n';
    out << "never shown from list 1: " << entryNumbers(set.unreachable1) << "\n";
    out << "never shown from list 2: " << entryNumbers(set.unreachable2) << "\n\n";
}

}  // namespace

int main(int argc, char *argv[]) {
    // qEnvironmentVariableIsEmpty is also true when the variable is unset. The platform must be
    // chosen before QGuiApplication is constructed, since construction loads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // keys has the same order as kListPairs, so the index of a key is the index of its pair.
    QStringList keys;
    for (const modes::ListPair &pair : modes::kListPairs)
        keys << QString::fromLatin1(pair.key);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints every name the generate button can make from each mode's default lists, with how many "
                       "of a day's 86,400,000 clock values give it (both draws of a click reading the same clock "
                       "value). A pane stays as it was on a draw of 0 or past its slot limit; those clicks are "
                       "counted, not listed."));
    parser.addHelpOption();
    const QCommandLineOption dirOption({QStringLiteral("d"), QStringLiteral("dir")},
                                       QStringLiteral("Folder of the list files (default: the current folder)."),
                                       QStringLiteral("folder"));
    const QCommandLineOption byClicksOption(QStringLiteral("by-clicks"),
                                            QStringLiteral("Most frequent names first, instead of list order."));
    parser.addOptions({dirOption, byClicksOption});
    parser.addPositionalArgument(QStringLiteral("pairs"), QStringLiteral("Any of: ") + keys.join(QStringLiteral(", ")) +
                                                              QStringLiteral(" (default: all)."));
    // process() handles --help and unknown options itself and exits the program.
    parser.process(app);

    // Entering the folder makes the pairs' relative file names resolve there; the error message
    // below names this same folder through QDir::currentPath().
    if (parser.isSet(dirOption) && !QDir::setCurrent(parser.value(dirOption))) {
        err << "reachable_names: cannot enter the folder " << parser.value(dirOption) << "\n";
        return 2;
    }
    std::vector<modes::ListPair> chosen;
    // Arguments are taken in the order given and are not deduplicated, so "title title" prints the
    // title pair twice.
    for (const QString &arg : parser.positionalArguments()) {
        const qsizetype at = keys.indexOf(arg);
        if (at < 0) {
            err << "reachable_names: unknown list pair \"" << arg << "\"; choose from " << keys.join(QStringLiteral(", "))
                << "\n";
            return 2;
        }
        // at is at least 0 here, so the cast to size_t is lossless.
        chosen.push_back(modes::kListPairs[size_t(at)]);
    }
    // With no positional argument every pair is printed, in kListPairs order.
    if (chosen.empty())
        chosen.assign(modes::kListPairs.begin(), modes::kListPairs.end());

    for (const modes::ListPair &pair : chosen) {
        try {
            print(pair, parser.isSet(byClicksOption));
        } catch (const Failure &failure) {
            // Flushing standard output first keeps the pairs already printed ahead of the error
            // message.
            out.flush();
            err << "reachable_names: " << failureDisplayText(failure.message()) << " (looked for in "
                << QDir::currentPath() << ")\n";
            // The first pair whose file fails stops the run with exit code 1. Output for earlier
            // pairs stays printed; usage errors exit with 2.
            return 1;
        }
    }
    return 0;
}
