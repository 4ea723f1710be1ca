/*
 * Builds two QTest data tables shared by the displayed-line model tests. The first pairs raw file
 * bytes with the number of entries their line breaks give. The second pairs a text, an index and a
 * replacement with the text expected after Replace. Each function declares its columns before
 * adding rows, so call it once from a test's _data slot.
 */
#pragma once
// The cases every displayed-line model must handle alike: the line breaks of
// a file and the entries they give, and the rules of Replace(i, text).
#include <QByteArray>
#include <QString>
#include <QTest>

// A final break ends the last entry without opening a new one: "a\r\n" gives 1 entry, but
// "a\r\n\r\n" gives 2.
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
    // Here LF and CR each count as a break, so "a\n\r" gives 2 entries, like "a\rb".
    QTest::newRow("a LF CR") << QByteArray("a\n\r") << 2;
    QTest::newRow("a CR b") << QByteArray("a\rb") << 2;
    // The length of 9 keeps the zero byte and what follows it in the array. The expected 2 is the
    // count of "a\nb" alone.
    QTest::newRow("zero byte") << QByteArray("a\nb\0c\nd\ne", 9) << 2;
    QTest::newRow("only breaks") << QByteArray("\r\n\r\n\r\n") << 3;
}

// The index counts displayed entries. In "a\nb\n", index 2 is the empty entry after the final
// break, while 3 and -1 leave the text unchanged.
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
    // Even an empty pane has an entry 0 that can be replaced.
    QTest::newRow("empty pane") << "" << 0 << "x" << "x";
}
