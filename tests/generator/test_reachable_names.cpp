// The names two lists can give: the walk over scaled values against the
// program's own random source clicked at every clock value, and the name set
// built from it.
#include "generator/line_source.h"
#include "generator/name_generator.h"
#include "generator/reachable_names.h"
#include "generator/random_source.h"

#include <QTest>

using namegen::ClickOutcome;
using namegen::ClockRange;

Q_DECLARE_METATYPE(ClockRange)

namespace {

// What one click shows at each clock value of the range, counted the slow way:
// the random source re-seeded from the same clock value before each draw.
std::vector<ClickOutcome> clickEveryClockValue(std::int32_t count1, std::int32_t count2, ClockRange range) {
    constexpr std::uint32_t kRow = namegen::kSlotsList2 + 1;
    std::vector<std::uint64_t> tally(std::size_t(namegen::kSlotsList1 + 1) * kRow);
    std::uint32_t clock = 0;
    RandomSource random([&clock] { return clock; });
    const auto shown = [](std::uint32_t k, std::uint32_t slotLimit) { return k >= 1 && k <= slotLimit ? k : 0; };
    for (clock = range.begin; clock < range.end; ++clock) {
        random.reseed();
        const std::uint32_t k1 = random.draw(std::uint32_t(count1) + 1u);
        random.reseed();
        const std::uint32_t k2 = random.draw(std::uint32_t(count2) + 1u);
        ++tally[shown(k1, namegen::kSlotsList1) * kRow + shown(k2, namegen::kSlotsList2)];
    }
    std::vector<ClickOutcome> out;
    for (std::uint32_t i = 0; i < tally.size(); ++i)
        if (tally[i])
            out.push_back({i / kRow, i % kRow, tally[i]});
    return out;
}

class Entries : public LineSource {
public:
    explicit Entries(QString prefix) : prefix_(std::move(prefix)) {}
    QString line(int index) override { return prefix_ + QString::number(index); }

private:
    QString prefix_;
};

}  // namespace

class TestReachableNames : public QObject {
    Q_OBJECT
private slots:
    void walkMatchesEveryClick_data() {
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<ClockRange>("range");
        QTest::newRow("full slots, whole day") << 150 << 160 << ClockRange{};
        QTest::newRow("equal counts") << 10 << 10 << ClockRange{0, 3'000'000};
        QTest::newRow("unequal counts") << 112 << 125 << ClockRange{40'000'000, 43'000'000};
        QTest::newRow("last of the day") << 121 << 128 << ClockRange{83'400'000, 86'400'000};
        QTest::newRow("past both slots") << 200 << 400 << ClockRange{10'000'000, 12'000'000};
        QTest::newRow("count 0 and -1") << 0 << -1 << ClockRange{0, 1'000'000};
        QTest::newRow("negative count, bound of 2^31 and more") << -7 << 2147483647 << ClockRange{5, 2'000'005};
        QTest::newRow("one clock value") << 150 << 160 << ClockRange{1000, 1001};
        QTest::newRow("empty range") << 150 << 160 << ClockRange{7, 7};
    }
    void walkMatchesEveryClick() {
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(ClockRange, range);
        const std::vector<ClickOutcome> walked = namegen::tallyClicks(count1, count2, range);
        QCOMPARE(walked, clickEveryClockValue(count1, count2, range));
    }

    // Worked out by hand: with counts 1 and 9 the draws are floor(2x) and
    // floor(10x) of the same x, so list 1's one entry shows only for x >= 1/2,
    // always beside entries 5 to 9 of list 2, and entries 1 to 4 are never part
    // of a name.
    void nameSetOfHalfAndTenths() {
        Entries first(QStringLiteral("a")), second(QStringLiteral("b"));
        const namegen::NameSet set = namegen::reachableNames(first, 1, second, 9);
        QCOMPARE(set.clicks, std::uint64_t(namegen::kClockValuesPerDay));
        QStringList names;
        std::uint64_t shown = 0;
        for (const namegen::ReachableName &name : set.names) {
            names << name.text1 + QLatin1Char(' ') + name.text2;
            QVERIFY(name.clicks > 0);
            shown += name.clicks;
        }
        QCOMPARE(names, QStringList({"a0 b4", "a0 b5", "a0 b6", "a0 b7", "a0 b8"}));
        QCOMPARE(set.unreachable1, std::vector<std::uint32_t>{});
        QCOMPARE(set.unreachable2, std::vector<std::uint32_t>({1, 2, 3, 4}));
        // Half the day's clicks leave pane 1 alone; a tenth leave pane 2 alone, all of them with pane 1.
        QCOMPARE(shown + set.firstUnchanged, set.clicks);
        QVERIFY(qAbs(double(set.firstUnchanged) / set.clicks - 0.5) < 0.001);
        QVERIFY(qAbs(double(set.secondUnchanged) / set.clicks - 0.1) < 0.001);
        QCOMPARE(set.bothUnchanged, set.secondUnchanged);
    }

    // Equal counts put both panes at the same position on every click.
    void equalCountsPairEntriesByPosition() {
        Entries first(QStringLiteral("a")), second(QStringLiteral("b"));
        const namegen::NameSet set = namegen::reachableNames(first, 40, second, 40);
        QCOMPARE(set.names.size(), size_t(40));
        for (const namegen::ReachableName &name : set.names)
            QCOMPARE(name.first, name.second);
        QCOMPARE(set.firstUnchanged, set.bothUnchanged);
    }

    // Entries past a slot limit are never drawn and are not reported as missed
    // entries within the slots.
    void slotsBoundTheEntries() {
        Entries first(QStringLiteral("a")), second(QStringLiteral("b"));
        const namegen::NameSet set = namegen::reachableNames(first, 300, second, 300);
        std::uint32_t last1 = 0, last2 = 0;
        for (const namegen::ReachableName &name : set.names) {
            last1 = std::max(last1, name.first);
            last2 = std::max(last2, name.second);
        }
        QCOMPARE(last1, namegen::kSlotsList1);
        QCOMPARE(last2, namegen::kSlotsList1);
        QCOMPARE(set.unreachable1, std::vector<std::uint32_t>{});
        // Equal counts pair entries by position, and list 1 stops at 150: list
        // 2's entries 151 to 160 come only with pane 1 left as it was.
        std::vector<std::uint32_t> missed;
        for (std::uint32_t k = namegen::kSlotsList1 + 1; k <= namegen::kSlotsList2; ++k)
            missed.push_back(k);
        QCOMPARE(set.unreachable2, missed);
    }
};

QTEST_GUILESS_MAIN(TestReachableNames)
#include "test_reachable_names.moc"
