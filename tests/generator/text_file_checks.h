#pragma once
// What the tests of reading and safely writing files look at: whole files,
// the failure a call shows the user, and what a folder holds.
#include "app/failure.h"
#include "generator/text_file.h"

#include "file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// The text the user sees for the call's failure.
inline QString failureOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const Failure &failure) {
        return failureDisplayText(failure.message());
    }
    return QStringLiteral("<no failure>");
}

inline QStringList entriesOf(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs a save and tells how its failure differs from the expected one (empty
// when it failed with exactly that text).
inline QString saveFailsWith(const QString &name, QByteArrayView bytes, const QString &expected) {
    const QString got = failureOf([&] { textfile::writeFileSafely(name, bytes); });
    return got == expected ? QString() : QStringLiteral("%1, expected %2").arg(got, expected);
}

inline QString createFailure(const QString &name) {
    return QString::fromUtf8("Datei %1 kann nicht erstellt werden.").arg(name);
}

inline QString openFailure(const QString &name) {
    return QString::fromUtf8("Datei %1 kann nicht geöffnet werden.").arg(name);
}

// A list of many entries whose bytes tell which save wrote them.
inline QByteArray largeList(char mark, int entries) {
    QByteArray out;
    for (int i = 0; i < entries; ++i)
        out += mark + QByteArray::number(i) + " of the " + mark + " list\r\n";
    return out;
}

// The tests of a class that derives from this run with one scratch folder,
// tmp, as the current directory.
class InScratchFolder : public QObject {
    Q_OBJECT
protected:
    QTemporaryDir tmp;

private slots:
    void init() {
        oldCwd_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tmp.path()));
    }
    void cleanup() { QDir::setCurrent(oldCwd_); }

private:
    QString oldCwd_;
};
