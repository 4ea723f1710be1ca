#pragma once
// Whole files as bytes, for the tests of keeping names.
#include <QByteArray>
#include <QFile>
#include <QTest>

inline QByteArray readAll(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeRaw(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QString u8(const char *text) { return QString::fromUtf8(text); }
