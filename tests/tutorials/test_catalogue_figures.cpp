// The built-in catalogue's figures: how many tutorials, how long, and who wrote
// them. Smallest and largest are taken for each measure on its own: the body
// with the fewest lines is not the one with the fewest characters.
#include "tutorials/catalogue.h"

#include <QSet>
#include <QTest>

using tutorials::Catalogue;

class TestCatalogueFigures : public QObject {
    Q_OBJECT
private slots:
    // Each body is split at CR LF, and the empty piece after the final CR LF is dropped, so
    // "a\r\nb\r\n" counts as two lines.
    void figures() {
        const Catalogue &cat = Catalogue::builtIn();
        QCOMPARE(cat.entries().size(), size_t(48));
        QCOMPARE(cat.pageSize(1), 40);
        QCOMPARE(cat.pageSize(2), 8);

        qsizetype lines = 0, content = 0, withEnds = 0, longest = 0;
        // The minima start at 1 << 30, so the first body always lowers them.
        qsizetype minLines = 1 << 30, maxLines = 0, minChars = 1 << 30, maxChars = 0;
        qsizetype minWithEnds = 1 << 30, maxWithEnds = 0;
        bool lineFeedInsideALine = false;
        QSet<QString> bodies;
        for (const auto &e : cat.entries()) {
            QVERIFY2(cat.hasBody(e), qPrintable(e.fileName));
            const QString body = cat.body(e);
            QVERIFY2(body.endsWith(QLatin1String("\r\n")), qPrintable(e.fileName));
            QStringList bodyLines = body.split(QStringLiteral("\r\n"));
            bodyLines.removeLast();  // after the last line's CR LF
            qsizetype chars = 0;
            for (const QString &line : bodyLines) {
                chars += line.size();
                longest = std::max(longest, line.size());
                // A lone "\n" stays inside a split line. At least one body must have one, which is
                // checked after the loop.
                lineFeedInsideALine |= line.contains(QLatin1Char('\n'));
            }
            QVERIFY2(bodyLines.size() >= 11 && bodyLines.size() <= 802, qPrintable(e.fileName));
            lines += bodyLines.size();
            content += chars;
            // withEnds counts each body's full size, while content leaves out the line ends. Each
            // line adds CR LF, so 380750 - 364252 = 16498 = 2 × 8249 lines.
            withEnds += body.size();
            minLines = std::min(minLines, bodyLines.size());
            maxLines = std::max(maxLines, bodyLines.size());
            minChars = std::min(minChars, chars);
            maxChars = std::max(maxChars, chars);
            minWithEnds = std::min(minWithEnds, body.size());
            maxWithEnds = std::max(maxWithEnds, body.size());
            bodies.insert(body);

            QVERIFY2(e.title.size() >= 9 && e.title.size() <= 30, qPrintable(e.title));
            if (e.credit != QLatin1String("???")) {
                QVERIFY2(e.credit.size() >= 3 && e.credit.size() <= 20, qPrintable(e.credit));
                QVERIFY2(body.contains(e.credit), qPrintable(e.fileName + QLatin1Char(' ') + e.credit));
            }
        }
        // bodies is a set, so 48 members means all 48 bodies differ.
        QCOMPARE(bodies.size(), 48);  // no two titles show the same body
        QCOMPARE(lines, qsizetype(8249));
        QCOMPARE(content, qsizetype(364252));
        QCOMPARE(withEnds, qsizetype(380750));
        QCOMPARE(minLines, qsizetype(11));
        QCOMPARE(maxLines, qsizetype(802));
        QCOMPARE(minChars, qsizetype(807));
        QCOMPARE(minWithEnds, qsizetype(875));
        QCOMPARE(maxChars, qsizetype(32543));
        QCOMPARE(maxWithEnds, qsizetype(33735));
        QCOMPARE(longest, qsizetype(206));
        QVERIFY(lineFeedInsideALine);
    }
};

QTEST_APPLESS_MAIN(TestCatalogueFigures)
#include "test_catalogue_figures.moc"
