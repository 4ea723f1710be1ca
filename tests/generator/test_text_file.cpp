// Reading and safely writing text files, with the failure messages the user sees.
#include "app/failure.h"
#include "generator/text_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeRaw(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString failureOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const Failure &failure) {
        return failureDisplayText(failure.message());
    }
    return QStringLiteral("<no failure>");
}

QStringList entriesOf(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestTextFile : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString oldCwd;
private slots:
    void init() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(tmp.path()));
    }
    void cleanup() { QDir::setCurrent(oldCwd); }

    void readFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing bare name") << "wordlist1.txt" << QString::fromUtf8("Datei wordlist1.txt kann nicht geöffnet werden.");
        QTest::newRow("empty name") << "" << QString::fromUtf8("Datei  kann nicht geöffnet werden.");
        QTest::newRow("directory") << "." << QString::fromUtf8("Datei . kann nicht geöffnet werden.");
        QTest::newRow("missing directory") << "no/such/list.txt" << QString::fromUtf8("Datei no/such/list.txt kann nicht geöffnet werden.");
        QTest::newRow("wildcards") << "*.*" << QString::fromUtf8("Datei *.* kann nicht geöffnet werden.");
        QTest::newRow("device") << "/dev/null" << QString::fromUtf8("Datei /dev/null kann nicht geöffnet werden.");
        QTest::newRow("name too long") << QString(5000, QLatin1Char('n')) << QString::fromUtf8("Datei %1 kann nicht geöffnet werden.").arg(QString(5000, QLatin1Char('n')));
    }
    void readFailures() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QCOMPARE(failureOf([&] { textfile::readTextFile(name); }), message);
    }

    void fifoDoesNotBlock() {
        QVERIFY(::mkfifo("pipe", 0600) == 0);
        QCOMPARE(failureOf([] { textfile::readTextFile(QStringLiteral("pipe")); }),
                 QString::fromUtf8("Datei pipe kann nicht geöffnet werden."));
        ::unlink("pipe");
    }

    void overCapacity() {
        writeRaw(QStringLiteral("big.txt"), QByteArray(1000, 'a'));
        QCOMPARE(failureOf([] { textfile::readTextFile(QStringLiteral("big.txt"), 100); }),
                 QString::fromUtf8("Text überschreitet Memo-Kapazität."));
        QCOMPARE(textfile::readTextFile(QStringLiteral("big.txt"), 1000).text.size(), 1000);
    }

    void saveWritesExactBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two entries") << QByteArray("a\r\nb");
        QTest::newRow("initial content") << QByteArray("Not loaded yet\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void saveWritesExactBytes() {
        QFETCH(QByteArray, bytes);
        textfile::writeFileSafely(QStringLiteral("out.txt"), bytes);
        QCOMPARE(readAll(QStringLiteral("out.txt")), bytes);
        QFile::remove(QStringLiteral("out.txt"));
    }

    void saveReplacesAndKeepsPermissions() {
        writeRaw(QStringLiteral("list.txt"), "old");
        QVERIFY(::chmod("list.txt", 0640) == 0);
        textfile::writeFileSafely(QStringLiteral("list.txt"), "new");
        QCOMPARE(readAll(QStringLiteral("list.txt")), QByteArray("new"));
        struct stat st {};
        QVERIFY(::stat("list.txt", &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QVERIFY(entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("^\\."))).isEmpty());
    }

    void newFileGetsUsualPermissions() {
        const mode_t mask = ::umask(022);
        textfile::writeFileSafely(QStringLiteral("fresh.txt"), "x");
        ::umask(mask);
        struct stat st {};
        QVERIFY(::stat("fresh.txt", &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
        QFile::remove(QStringLiteral("fresh.txt"));
    }

    void saveThroughSymlinkReplacesTarget() {
        writeRaw(QStringLiteral("real.txt"), "old");
        QVERIFY(::symlink("real.txt", "link.txt") == 0);
        textfile::writeFileSafely(QStringLiteral("link.txt"), "new");
        QCOMPARE(readAll(QStringLiteral("real.txt")), QByteArray("new"));
        QFileInfo link(QStringLiteral("link.txt"));
        QVERIFY(link.isSymLink());
        QFile::remove(QStringLiteral("link.txt"));
        QFile::remove(QStringLiteral("real.txt"));
    }

    // A refused save names the file as passed, leaves an existing file whole
    // and no stray file behind.
    void refusedSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << "";
        QTest::newRow("missing directory") << "nowhere/list.txt";
        QTest::newRow("a directory") << "adir";
        QTest::newRow("read-only file") << "readonly.txt";
        QTest::newRow("wildcards in a missing directory") << "nowhere/*.*";
        QTest::newRow("device") << "/dev/null";
    }
    void refusedSaves() {
        QFETCH(QString, name);
        QDir().mkdir(QStringLiteral("adir"));
        writeRaw(QStringLiteral("readonly.txt"), "keep me");
        QVERIFY(::chmod("readonly.txt", 0444) == 0);
        const QStringList before = entriesOf(tmp.path());
        QCOMPARE(failureOf([&] { textfile::writeFileSafely(name, "new text"); }),
                 QString::fromUtf8("Datei %1 kann nicht erstellt werden.").arg(name));
        QCOMPARE(readAll(QStringLiteral("readonly.txt")), QByteArray("keep me"));
        QCOMPARE(entriesOf(tmp.path()), before);
        QVERIFY(QFileInfo(QStringLiteral("adir")).isDir());
        ::chmod("readonly.txt", 0644);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
