#pragma once
// The real program run from a terminal with --names, as a child process: its
// exit status, its output and what it says on standard error.
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

struct Run {
    int status = -1;
    QByteArray out, err;
};

// No display of any kind and no platform asked for: the command line must
// not need one.
inline QProcessEnvironment headless() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QLatin1String(name));
    return env;
}

inline Run run(const QStringList &arguments, const QProcessEnvironment &env = headless(),
               const QString &outputFile = QString()) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    p.start(QStringLiteral(VEXO_PROGRAM), arguments);
    Run r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline QStringList lines(const QByteArray &out) {
    QStringList l = QString::fromUtf8(out).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

inline bool oneErrorLine(const Run &r) {
    return r.err.startsWith("vexotool: ") && r.err.endsWith('\n') && r.err.count('\n') == 1;
}


// A test class with a folder of word lists of its own.
class WithListFolder : public QObject {
protected:
    QTemporaryDir dir_;

    QString lists() const { return dir_.path(); }
    void writeList(const QString &name, const QByteArray &bytes) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    }
};
