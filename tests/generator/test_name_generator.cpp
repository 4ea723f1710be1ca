// Drawing names: the random source, the slot limits and the click's steps.
#include "app/failure.h"
#include "generator/line_model.h"
#include "generator/name_generator.h"
#include "generator/random_source.h"

#include <QTest>
#include <QTextDocument>
#include <set>

namespace {

// Holds a LineModel over its own QTextDocument and serves as both list pane and output pane. doc
// is declared first, so it is built before the model and destroyed after it.
struct Pane {
    QTextDocument doc;
    LineModel model{&doc};
    // No wrap width is set here, unlike the fixtures of the line-model tests.
    explicit Pane(const QString &text) { model.setPlainText(text); }
};

// numbered("e", 3) gives "e0\ne1\ne2\n": n entries, each ending in a break, where entry i holds
// prefix plus i.
QString numbered(const QString &prefix, int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << prefix + QString::number(i);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

class TestNameGenerator : public QObject {
    Q_OBJECT
private slots:
    // Expected values worked out by hand from seed := seed * 134775813 + 1 mod 2^32
    // and floor(seed * n / 2^32).
    void drawFromKnownClock_data() {
        QTest::addColumn<uint>("clock");
        QTest::addColumn<uint>("n");
        QTest::addColumn<uint>("seedAfter");
        QTest::addColumn<uint>("result");
        // Clock 0 becomes seed 1 after one step, and 1 * 11 / 2^32 floors to 0.
        QTest::newRow("midnight") << 0u << 11u << 1u << 0u;
        // 1000 * 134775813 + 1 mod 2^32 = 1631826825, and 1631826825 * 11 / 2^32 is about 4.18,
        // which floors to 4.
        QTest::newRow("one second") << 1000u << 11u << 1631826825u << 4u;
        QTest::newRow("one second, 201") << 1000u << 201u << 1631826825u << 76u;
        QTest::newRow("noon") << 43200000u << 11u << 1620567553u << 4u;
        QTest::newRow("last ms of the day") << 86399999u << 201u << 3106359292u << 145u;
        // A bound of 0 draws 0 but still advances the seed.
        QTest::newRow("draw 0") << 12345678u << 0u << 2689212039u << 0u;
        // With n = 2^32 - 1, the result is seed * (2^32 - 1) / 2^32, just under the seed, so it is
        // seed - 1.
        QTest::newRow("largest bound") << 12345678u << 4294967295u << 2689212039u << 2689212038u;
    }
    void drawFromKnownClock() {
        QFETCH(uint, clock);
        QFETCH(uint, n);
        QFETCH(uint, seedAfter);
        QFETCH(uint, result);
        // The clock function feeds reseed, which must copy the clock value into the seed
        // unchanged. A single draw then advances the seed exactly once.
        RandomSource random([clock] { return std::uint32_t(clock); });
        random.reseed();
        QCOMPARE(uint(random.seed()), clock);
        QCOMPARE(uint(random.draw(n)), result);
        QCOMPARE(uint(random.seed()), seedAfter);
    }

    // The system clock gives milliseconds since midnight, which stay below 86400000.
    void systemClockIsTimeOfDay() {
        const std::uint32_t ms = RandomSource::systemMillisecondsOfDay();
        QVERIFY(ms < 86400000u);
    }

    // With equal counts both panes land on the same position: at 1000 ms and a
    // count of 10, both draws give k = 4, entry 3.
    void bothPanesSamePosition() {
        Pane list1(numbered(QStringLiteral("first"), 10)), list2(numbered(QStringLiteral("second"), 10));
        // The output panes start as one empty entry, which the drawn entry replaces, break
        // included.
        Pane out1(QStringLiteral("\n")), out2(QStringLiteral("\n"));
        RandomSource random([] { return std::uint32_t(1000); });
        const QString ten = QStringLiteral("10");
        namegen::generate(random, {ten, list1.model, out1.model, namegen::kSlotsList1},
                          {ten, list2.model, out2.model, namegen::kSlotsList2});
        QCOMPARE(out1.model.plainText(), QStringLiteral("first3\n"));
        QCOMPARE(out2.model.plainText(), QStringLiteral("second3\n"));
    }

    // Draw 0 leaves the pane as it was (clock 0 always draws 0).
    void drawZeroLeavesPane() {
        // At clock 0 the draw is 0, which leaves the output pane alone.
        Pane list(numbered(QStringLiteral("e"), 10));
        Pane out(QStringLiteral("kept\n"));
        RandomSource random([] { return std::uint32_t(0); });
        const QString ten = QStringLiteral("10");
        namegen::drawInto(random, {ten, list.model, out.model, namegen::kSlotsList1});
        QCOMPARE(out.model.plainText(), QStringLiteral("kept\n"));
    }

    // Enumerating clock values reaches every draw; entries past the slot limit
    // never appear and every entry within it does.
    void slotLimits_data() {
        QTest::addColumn<uint>("slotLimit");
        QTest::newRow("list 1") << uint(namegen::kSlotsList1);
        QTest::newRow("list 2") << uint(namegen::kSlotsList2);
    }
    void slotLimits() {
        QFETCH(uint, slotLimit);
        Pane list(numbered(QStringLiteral("e"), 200));
        Pane out(QStringLiteral("\n"));
        std::uint32_t clock = 0;
        RandomSource random([&clock] { return clock; });
        const QString count = QStringLiteral("200");
        std::set<QString> seen;
        for (clock = 0; clock < 40000; ++clock) {
            namegen::drawInto(random, {count, list.model, out.model, slotLimit});
            seen.insert(out.model.line(0));
        }
        seen.erase(QString());  // before the first change
        // Draws of 0 or past the limit leave the previous entry in place, so exactly slotLimit
        // distinct names must remain.
        QCOMPARE(seen.size(), size_t(slotLimit));
        for (uint i = 0; i < slotLimit; ++i)
            QVERIFY(seen.count(QStringLiteral("e") + QString::number(i)));
    }

    // The one-entry list has no entry at the drawn position, and reading past the end gives empty
    // text. The output becomes a single empty entry.
    void countPastTheListFetchesEmptyText() {
        Pane list(QStringLiteral("only\n"));
        Pane out(QStringLiteral("before\n"));
        // At 86399999 ms a bound of 201 draws 145: past the one-entry list.
        RandomSource random([] { return std::uint32_t(86399999); });
        const QString count = QStringLiteral("200");
        namegen::drawInto(random, {count, list.model, out.model, namegen::kSlotsList1});
        QCOMPARE(out.model.plainText(), QStringLiteral("\n"));
    }

    void negativeCounts_data() {
        QTest::addColumn<QString>("count");
        // The row names give the expected outcomes: -1 draws 0, and -2 draws past the slots.
        // Either way the pane keeps "kept\n".
        QTest::newRow("-1 draws 0") << "-1";
        QTest::newRow("-2 draws past the slots") << "-2";
    }
    void negativeCounts() {
        QFETCH(QString, count);
        Pane list(numbered(QStringLiteral("e"), 10));
        Pane out(QStringLiteral("kept\n"));
        RandomSource random([] { return std::uint32_t(1000); });
        namegen::drawInto(random, {count, list.model, out.model, namegen::kSlotsList1});
        QCOMPARE(out.model.plainText(), QStringLiteral("kept\n"));
    }

    // A failure at the second field keeps what the first side wrote; a failure
    // at the first changes nothing.
    void conversionFailureStopsTheClick_data() {
        // These messages are the raw Failure messages, without the full stop that
        // failureDisplayText shows in the count-field test.
        QTest::addColumn<QString>("count1");
        QTest::addColumn<QString>("count2");
        QTest::addColumn<QString>("result1");
        QTest::addColumn<QString>("message");
        QTest::newRow("first field") << "abc" << "10" << "old1\n" << QString::fromUtf8("'abc' ist kein gültiger Integerwert");
        QTest::newRow("second field") << "10" << "" << "first3\n" << QString::fromUtf8("'' ist kein gültiger Integerwert");
    }
    void conversionFailureStopsTheClick() {
        QFETCH(QString, count1);
        QFETCH(QString, count2);
        QFETCH(QString, result1);
        QFETCH(QString, message);
        Pane list1(numbered(QStringLiteral("first"), 10)), list2(numbered(QStringLiteral("second"), 10));
        Pane out1(QStringLiteral("old1\n")), out2(QStringLiteral("old2\n"));
        RandomSource random([] { return std::uint32_t(1000); });
        try {
            // The first side is converted and drawn before the second field is read. So when only
            // the second field is bad, out1 already holds "first3\n".
            namegen::generate(random, {count1, list1.model, out1.model, namegen::kSlotsList1},
                              {count2, list2.model, out2.model, namegen::kSlotsList2});
            QFAIL("no failure");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), message);
        }
        QCOMPARE(out1.model.plainText(), result1);
        // out2 keeps its text in both rows.
        QCOMPARE(out2.model.plainText(), QStringLiteral("old2\n"));
    }
};

QTEST_MAIN(TestNameGenerator)
#include "test_name_generator.moc"
