#pragma once
// Whole files as bytes, and the failures of calls, for the tests of keeping
// names.
#include "app/failure.h"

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

// The failure message of the call, or "" when it did not fail.
template <class F>
QString failureOf(F call) {
    try {
        call();
    } catch (const Failure &failure) {
        return failure.message();
    }
    return {};
}
