#pragma once
// What both kinds of pane must do alike with a file: load it and save it back
// in the encoding it was read in, every line ending in CR LF, nothing else
// changed.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace panefiles {

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline void addRoundTripRows() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("windows-1252") << QByteArray("\xe9p\xe9\x65\nd\x80") << QByteArray("\xe9p\xe9\x65\r\nd\x80");
    QTest::newRow("utf-8, lone CR") << QByteArray("\xc3\xa9p\xc3\xa9\x65\rx") << QByteArray("\xc3\xa9p\xc3\xa9\x65\r\nx");
    QTest::newRow("zero byte") << QByteArray("a\nb\0c", 5) << QByteArray("a\r\nb");
    QTest::newRow("invalid utf-8") << QByteArray("\xc3(\xa9\n") << QByteArray("\xc3(\xa9\r\n");
    QTest::newRow("utf-8 with a byte-order mark") << QByteArray("\xef\xbb\xbfx\ny") << QByteArray("\xef\xbb\xbfx\r\ny");
    // A text document takes these characters for line breaks of its own.
    QTest::newRow("utf-8 paragraph separator") << QByteArray("a\xe2\x80\xa9" "b\n") << QByteArray("a\xe2\x80\xa9" "b\r\n");
    QTest::newRow("utf-8 frame marks") << QByteArray("\xef\xb7\x90x\xef\xb7\x91") << QByteArray("\xef\xb7\x90x\xef\xb7\x91");
    QTest::newRow("utf-8 line separator") << QByteArray("a\xe2\x80\xa8" "b") << QByteArray("a\xe2\x80\xa8" "b");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

// Loads the row's file into a new pane, saves it and compares the bytes.
template <class Pane>
void checkRoundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("in.txt")), file);
    Pane pane;
    pane.load(dir.filePath(QStringLiteral("in.txt")));
    pane.save(dir.filePath(QStringLiteral("out.txt")));
    QFile out(dir.filePath(QStringLiteral("out.txt")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), saved);
}

}  // namespace panefiles
