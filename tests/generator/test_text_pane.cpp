// The list pane widget: its displayed lines agree with what Qt draws, and
// loading follows the pane's rules.
#include "app/failure.h"
#include "app/fonts.h"
#include "child_process.h"
#include "generator/text_file.h"
#include "generator/text_pane.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString sampleList(int entries) {
    static const char *words[] = {"Ash", "Blade", "of", "the", "Crimson", "Moon", "Eternal", "Wandering",
                                  "Sky", "Shattered", "Crown", "and", "Lanterns", "Everdeep", "x", "Iron"};
    QRandomGenerator rng(12345);
    QStringList lines;
    for (int i = 0; i < entries; ++i) {
        QStringList entry;
        const int n = int(rng.bounded(1, 9));
        for (int k = 0; k < n; ++k)
            entry << QString::fromLatin1(words[rng.bounded(16)]);
        lines << entry.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TextPane *makePane(QWidget *parent) {
    auto *pane = new TextPane(parent);
    pane->setGeometry(16, 96, 161, 209);
    pane->setFont(fonts::arial(11));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->ensureLaidOut();
    return pane;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString openFailure(const QString &name) {
    return QString::fromUtf8("Datei %1 kann nicht geöffnet werden.").arg(name);
}

// Everything a failed load must leave as it was.
struct PaneState {
    QString text;
    TextEncoding encoding;
    int caret;
    int revision;
    bool operator==(const PaneState &) const = default;
};

PaneState stateOf(TextPane &pane) {
    return {pane.Text(), pane.encoding(), pane.textCursor().position(), pane.document()->revision()};
}

void putKnownContent(TextPane &pane) {
    pane.setPaneText(QStringLiteral("Keep\nthese\nentries\n"));
    pane.setEncoding(TextEncoding::Windows1252);
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(7);
    pane.setTextCursor(cursor);
}

// Loads the name and reports what differs from a refused load with the given
// message: an empty text when the load failed that way and left the pane alone.
QString refusedLoad(TextPane &pane, const QString &name, const QString &message) {
    const PaneState before = stateOf(pane);
    QString shown = QStringLiteral("<no failure>");
    try {
        pane.Load(name);
    } catch (const Failure &failure) {
        shown = failureDisplayText(failure.message());
    }
    if (shown != message)
        return QStringLiteral("message %1, expected %2").arg(shown, message);
    if (!(stateOf(pane) == before))
        return QStringLiteral("the pane changed: %1").arg(pane.Text().left(80));
    return {};
}

}  // namespace

class TestTextPane : public QObject {
    Q_OBJECT
    QTemporaryDir files;  // the current directory of the tests below
    QString oldCwd;

private slots:
    void initTestCase() {
        QVERIFY(files.isValid());
        QVERIFY(::chmod(QFile::encodeName(files.path()).constData(), 0755) == 0);  // nobody may look in
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(files.path()));
        QVERIFY(QDir().mkdir(QStringLiteral("adir")));
        QVERIFY(::mkfifo("pipe", 0644) == 0);
        writeFile(QString::fromUtf8("line\nbreak.txt"), "broken\nname\n");
        writeFile(QStringLiteral("*.*"), "stars\n");
        writeFile(QStringLiteral(" blank first.txt"), "blank\n");
        // A name whose bytes are not UTF-8, made without going through a QString.
        const int fd = ::open("\xff\xfe.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0 && ::write(fd, "latin\n", 6) == 6 && ::close(fd) == 0);
        // Larger than a pane can hold by its size alone: sparse, no disk used.
        QFile huge(QStringLiteral("huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(4 * textfile::kPaneCapacity + 4));
        // Small enough to read, too large once every line break is CR LF.
        writeFile(QStringLiteral("breaks.txt"), QByteArray(textfile::kPaneCapacity / 2 + 1, '\n'));
        writeFile(QStringLiteral("secret.txt"), "private\n");
        QVERIFY(::chmod("secret.txt", 0) == 0);  // unreadable for nobody, and for its owner unless root
    }
    void cleanupTestCase() {
        ::unlink("\xff\xfe.txt");  // QDir cannot name it to remove it
        QDir::setCurrent(oldCwd);
    }

    // Our counts, taken before the pane is ever painted, match the breaks Qt's
    // own layout makes when it draws the blocks.
    void countsMatchWhatIsDrawn() {
        QWidget window;
        window.resize(300, 400);
        TextPane *pane = makePane(&window);
        pane->setPaneText(sampleList(300));
        const int ourCount = pane->Count();
        std::vector<int> ours;
        for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
            ours.push_back(b.lineCount());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar *bar = pane->verticalScrollBar();
        int checked = 0;
        for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep() / 2)) {
            bar->setValue(v);
            pane->viewport()->repaint();
            for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
                if (b.layout() && b.layout()->lineCount() > 0) {
                    QCOMPARE(b.layout()->lineCount(), ours[size_t(b.blockNumber())]);
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 250);
        QCOMPARE(pane->Count(), ourCount);
        QVERIFY(ourCount > 300);  // some entries wrap
    }

    void loadReplacesAndSameTextChangesNothing() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        writeFile(a, sampleList(200).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
        writeFile(b, sampleList(200).toUtf8());  // same entries, LF breaks
        QWidget window;
        TextPane *pane = makePane(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pane->Load(a);
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(500);
        pane->setTextCursor(cursor);
        pane->verticalScrollBar()->setValue(40);
        QCoreApplication::processEvents();
        const int scrolled = pane->verticalScrollBar()->value();
        pane->Load(b);  // the same text once normalised: untouched
        QCoreApplication::processEvents();
        QCOMPARE(pane->textCursor().position(), 500);
        QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
        writeFile(b, "Frost\nNova\n");
        pane->Load(b);
        QCOMPARE(pane->Text(), QStringLiteral("Frost\r\nNova\r\n"));
        QCOMPARE(pane->textCursor().position(), 0);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        QCOMPARE(pane->Count(), 2);
    }

    void saveKeepsTheLoadedEncoding_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("windows-1252") << QByteArray("\xe9p\xe9\x65\nd\x80") << QByteArray("\xe9p\xe9\x65\r\nd\x80");
        QTest::newRow("utf-8") << QByteArray("\xc3\xa9p\xc3\xa9\x65\rx") << QByteArray("\xc3\xa9p\xc3\xa9\x65\r\nx");
        QTest::newRow("zero byte") << QByteArray("a\nb\0c", 5) << QByteArray("a\r\nb");
        QTest::newRow("invalid utf-8") << QByteArray("\xc3(\xa9\n") << QByteArray("\xc3(\xa9\r\n");
        QTest::newRow("utf-8 with a byte-order mark") << QByteArray("\xef\xbb\xbfx\ny") << QByteArray("\xef\xbb\xbfx\r\ny");
        // A text document takes these characters for line breaks of its own.
        QTest::newRow("utf-8 paragraph separator") << QByteArray("a\xe2\x80\xa9" "b\n") << QByteArray("a\xe2\x80\xa9" "b\r\n");
        QTest::newRow("utf-8 frame marks") << QByteArray("\xef\xb7\x90x\xef\xb7\x91") << QByteArray("\xef\xb7\x90x\xef\xb7\x91");
        QTest::newRow("utf-8 line separator") << QByteArray("a\xe2\x80\xa8" "b") << QByteArray("a\xe2\x80\xa8" "b");
    }
    void saveKeepsTheLoadedEncoding() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("in.txt")), file);
        TextPane pane;
        pane.Load(dir.filePath(QStringLiteral("in.txt")));
        pane.Save(dir.filePath(QStringLiteral("out.txt")));
        QFile out(dir.filePath(QStringLiteral("out.txt")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), saved);
    }

    void failedLoadLeavesPane() {
        TextPane pane;
        pane.setPaneText(QStringLiteral("Not loaded yet\n"));
        QVERIFY_THROWS_EXCEPTION(std::exception, pane.Load(QStringLiteral("/no/such/file.txt")));
        QCOMPARE(pane.Text(), QStringLiteral("Not loaded yet\r\n"));
    }

    // Whatever the user points a list at, a refused load names it as passed
    // and leaves the pane's text, encoding, caret and undo history alone.
    void refusedLoads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString capacity = QString::fromUtf8("Text überschreitet Memo-Kapazität.");
        auto row = [](const char *what, const QString &name) { QTest::newRow(what) << name << openFailure(name); };
        row("missing file", QStringLiteral("missing.txt"));
        row("empty name", QString());
        row("directory", QStringLiteral("adir"));
        row("directory with a slash", QStringLiteral("adir/"));
        row("fifo", QStringLiteral("pipe"));
        row("endless device", QStringLiteral("/dev/zero"));
        row("empty device", QStringLiteral("/dev/null"));
        row("line break in a missing name", QString::fromUtf8("line\nmissing.txt"));
        row("name whose bytes are not UTF-8", QFile::decodeName("\xff\xfe.txt"));
        row("name longer than a directory entry", QString(NAME_MAX + 1, QLatin1Char('n')));
        row("path longer than the system takes", QStringLiteral("adir/").repeated(PATH_MAX / 5 + 1) + QStringLiteral("x"));
        row("file inside a file", QStringLiteral("huge.txt/x"));
        QTest::newRow("larger than a pane") << QStringLiteral("huge.txt") << capacity;
        QTest::newRow("too many line breaks for a pane") << QStringLiteral("breaks.txt") << capacity;
    }
    void refusedLoads() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        TextPane pane;
        putKnownContent(pane);
        QCOMPARE(refusedLoad(pane, name, message), QString());
    }

    // Odd names are still names: the file is found and loaded.
    void oddNamesLoad_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("line break in the name") << QString::fromUtf8("line\nbreak.txt") << "broken\r\nname\r\n";
        QTest::newRow("wildcards") << "*.*" << "stars\r\n";
        QTest::newRow("blank first") << " blank first.txt" << "blank\r\n";
    }
    void oddNamesLoad() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        TextPane pane;
        pane.Load(name);
        QCOMPARE(pane.Text(), text);
    }

    // Refused without being opened: a program waiting to write into the pipe
    // is not let through.
    void fifoIsNotOpened() {
        const pid_t writer = ::fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            const int fd = ::open("pipe", O_WRONLY);  // waits for a reader
            ::_exit(fd >= 0 ? 0 : 1);
        }
        TextPane pane;
        putKnownContent(pane);
        const QString result = refusedLoad(pane, QStringLiteral("pipe"), openFailure(QStringLiteral("pipe")));
        QTest::qWait(200);
        int status = 0;
        const pid_t done = ::waitpid(writer, &status, WNOHANG);
        // Let the writer go whatever happened.
        const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
        ::waitpid(writer, &status, 0);
        ::close(reader);
        QCOMPARE(result, QString());
        QCOMPARE(done, pid_t(0));
    }

    // Root reads everything, so the refusal is tried as an unprivileged user.
    void unreadableFile() {
        TextPane pane;
        putKnownContent(pane);
        const QString result = childprocess::run({.unprivileged = true}, [&] {
            return refusedLoad(pane, QStringLiteral("secret.txt"), openFailure(QStringLiteral("secret.txt")));
        });
        QCOMPARE(result, QString());
    }
};

QTEST_MAIN(TestTextPane)
#include "test_text_pane.moc"
