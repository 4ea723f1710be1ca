// The command line on Linux: a FIFO among the lists, a reader that closes the
// pipe early, a full device.
#include "command_line_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestCommandLineLinux : public WithListFolder {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        writeList(QStringLiteral("wordlist1.txt"), "Ash\nBirch\n");
        writeList(QStringLiteral("wordlist2.txt"), "Vale\nCrown\n");
        QVERIFY(::mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("skillist1.txt"))).constData(), 0600) == 0);
        writeList(QStringLiteral("skillist2.txt"), "Bolt\n");
    }

    // Opening a FIFO to read it would wait for a writer: it is refused unopened.
    void fifoAmongTheLists() {
        const Run r = run({"--lists", lists(), "--names", "5", "--mode", "skill"});
        QCOMPARE(r.status, 1);
        QVERIFY2(oneErrorLine(r), r.err.constData());
        QVERIFY2(r.err.contains("skillist1.txt") && r.err.contains("not a regular file"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }

    // The reader of the pipe goes away: the program ends at once, quietly.
    void closedPipeEndsQuietly() {
        // head reads a little and ends; the shell notes the program's status
        // and standard error in files.
        const QString status = dir_.filePath(QStringLiteral("status")), err = dir_.filePath(QStringLiteral("err"));
        QProcess p;
        p.setProcessEnvironment(headless());
        p.start(QStringLiteral("/bin/sh"),
                {"-c", "{ \"$0\" --lists \"$1\" --names 1000000000 2>\"$2\"; echo $? >\"$3\"; } | head -c 100 >/dev/null",
                 QStringLiteral(VEXO_PROGRAM), lists(), err, status});
        QVERIFY(p.waitForFinished(60000));
        QFile statusFile(status), errFile(err);
        QVERIFY(statusFile.open(QIODevice::ReadOnly) && errFile.open(QIODevice::ReadOnly));
        QCOMPARE(statusFile.readAll(), QByteArray("0\n"));
        QCOMPARE(errFile.readAll(), QByteArray());
    }

    void fullDiskFails() {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        const Run r = run({"--lists", lists(), "--names", "100000"}, headless(), QStringLiteral("/dev/full"));
        QCOMPARE(r.status, 1);
        QVERIFY2(oneErrorLine(r) && r.err.contains("cannot write the names"), r.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCommandLineLinux)
#include "test_command_line_linux.moc"
