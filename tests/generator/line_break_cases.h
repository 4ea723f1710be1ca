#pragma once
// The line-break cases every displayed-line model must count alike: a file's
// bytes and the number of entries they give.
#include <QByteArray>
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
