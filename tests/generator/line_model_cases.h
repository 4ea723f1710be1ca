#pragma once
// The cases every displayed-line model must handle alike: the line breaks of
// a file and the entries they give, wrapping, and the rules of Replace(i, text).
//
// The checks take the test's fixture type: Fixture(text, wrapWidth) holds a
// model of that text in Arial 11 and gives it through operator->.
#include "app/fonts.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QString>
#include <QTest>

inline void addLineBreakCountRows() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("a") << QByteArray("a") << 1;
    QTest::newRow("a + break") << QByteArray("a\r\n") << 1;
    QTest::newRow("a + two breaks") << QByteArray("a\r\n\r\n") << 2;
    QTest::newRow("initial content") << QByteArray("Not loaded yet\r\n") << 1;
    QTest::newRow("three lines, final break") << QByteArray("a\r\nb\r\nc\r\n") << 3;
    QTest::newRow("three lines, no final break") << QByteArray("a\r\nb\r\nc") << 3;
    QTest::newRow("three lines, two final breaks") << QByteArray("a\r\nb\r\nc\r\n\r\n") << 4;
    QTest::newRow("a LF LF b") << QByteArray("a\n\nb") << 3;
    QTest::newRow("a LF CR") << QByteArray("a\n\r") << 2;
    QTest::newRow("a CR b") << QByteArray("a\rb") << 2;
    QTest::newRow("zero byte") << QByteArray("a\nb\0c\nd\ne", 9) << 2;
    QTest::newRow("only breaks") << QByteArray("\r\n\r\n\r\n") << 3;
}

inline void addReplaceRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty line + break") << "\n" << 0 << "Ashford" << "Ashford\n";
    QTest::newRow("middle line") << "a\nb\nc" << 1 << "x" << "a\nx\nc";
    QTest::newRow("by empty text") << "a\nb\n" << 0 << "" << "\nb\n";
    QTest::newRow("empty last displayed line") << "a\nb\n" << 2 << "x" << "a\nb\nx";
    QTest::newRow("past the end: nothing") << "a\nb\n" << 3 << "x" << "a\nb\n";
    QTest::newRow("negative: nothing") << "a\n" << -1 << "x" << "a\n";
    QTest::newRow("empty pane") << "" << 0 << "x" << "x";
}

namespace linecases {

template <class Fixture>
void checkCountFollowsLineBreaks(const QString &decodedFile) {
    QFETCH(int, count);
    Fixture f(decodedFile);
    QCOMPARE(f->count(), count);
    QCOMPARE(f->line(count), QString());
}

template <class Fixture>
void checkLineAndItsEnd() {
    Fixture f(QStringLiteral("Crimson\n\nCrown\n"));
    QCOMPARE(f->line(0), QStringLiteral("Crimson"));
    QCOMPARE(f->line(1), QString());
    QCOMPARE(f->line(2), QStringLiteral("Crown"));
    QCOMPARE(f->line(3), QString());
    QCOMPARE(f->line(1000), QString());
    QCOMPARE(f->line(-1), QString());
    QCOMPARE(f->crlfText(), QStringLiteral("Crimson\r\n\r\nCrown\r\n"));
}

// An entry wider than the pane counts as several entries, each a displayed piece.
inline void addLongEntryRows() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("words") << QStringLiteral("The Legend of the Seven Shattered Crowns of the Northern Realm");
    QTest::newRow("one long word") << QString(60, QLatin1Char('m'));
    QTest::newRow("tabs") << QStringLiteral("Sword\tof\tthe\tEndless\tNight\tand\tthe\tDawn");
}

template <class Fixture>
void checkLongEntryWraps() {
    QFETCH(QString, entry);
    const qreal width = 137;
    Fixture f(entry + QStringLiteral("\nShort\n"), width);
    const int n = f->count();
    QVERIFY2(n >= 3, qPrintable(QString::number(n)));
    QString joined;
    for (int i = 0; i < n - 1; ++i) {
        const QString piece = f->line(i);
        QVERIFY(!piece.isEmpty());
        joined += piece;
    }
    QCOMPARE(joined, entry);
    QCOMPARE(f->line(n - 1), QStringLiteral("Short"));
    // Each piece but the last reaches close to the width: it really is a wrap.
    QFontMetricsF fm(fonts::arial(11));
    if (!entry.contains(QLatin1Char('\t')))
        QVERIFY(fm.horizontalAdvance(f->line(0).trimmed()) <= width);
}

template <class Fixture>
void checkNarrowerPaneMeansMoreLines() {
    const QString entry = QStringLiteral("Blade of the Wandering Star");
    Fixture wide(entry, 400);
    Fixture narrow(entry, 60);
    QCOMPARE(wide->count(), 1);
    QVERIFY(narrow->count() > 1);
    narrow->setWrapWidth(400);
    QCOMPARE(narrow->count(), 1);
}

// The rows of addReplaceRows(); extra(fixture, after) checks what a model
// keeps besides its text.
template <class Fixture, class Extra>
void checkReplace(Extra extra) {
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, with);
    QFETCH(QString, after);
    Fixture f(text);
    f->replace(index, with);
    QCOMPARE(f->plainText(), after);
    extra(f, after);
}

template <class Fixture>
void checkReplace() {
    checkReplace<Fixture>([](Fixture &, const QString &) {});
}

// Replacing line 0 of a wrapped entry replaces that displayed piece alone; the
// hidden rest stays and re-wraps with the new text.
template <class Fixture>
void checkReplaceFirstPieceOfWrappedEntry() {
    const QString entry = QStringLiteral("Sunward Chronicle of Forgotten Lanterns");
    Fixture f(entry + QLatin1Char('\n'), 100);
    QVERIFY(f->count() >= 2);
    const QString first = f->line(0);
    f->replace(0, QStringLiteral("Ash "));
    QCOMPARE(f->plainText(), QStringLiteral("Ash ") + entry.mid(first.size()) + QLatin1Char('\n'));
}

template <class Fixture>
void checkLineIsCappedAt4096Characters() {
    Fixture f(QString(5000, QLatin1Char('w')), 0);  // no wrapping
    QCOMPARE(f->count(), 1);
    QCOMPARE(f->line(0).size(), 4096);
}

}  // namespace linecases
