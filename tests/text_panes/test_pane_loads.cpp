// Whatever the user points a pane at, a load either takes the file's text or
// fails with the open or capacity message and leaves the pane as it was: its
// text, encoding, caret, scroll position and undo history. Both kinds of pane
// are tried: the text panes and the list panes.
#include "app/failure.h"
#include "generator/child_process.h"
#include "generator/text_file.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

const QString kKnownText = QStringLiteral("Keep\nthese\nentries\n").repeated(40);

struct PaneState {
    QString text;
    TextEncoding encoding;
    int caret;
    int scroll;
    quint64 revision;
    bool operator==(const PaneState &) const = default;
};

// One pane of either kind, holding kKnownText, scrolled down, the caret inside.
class Pane {
public:
    virtual ~Pane() = default;
    virtual void load(const QString &name) = 0;
    virtual QString text() const = 0;
    virtual PaneState state() = 0;
};

class TextPaneUnderTest : public Pane {
public:
    TextPaneUnderTest() {
        pane_.resize(161, 209);
        pane_.ensureLaidOut();
        pane_.setPaneText(kKnownText);
        pane_.setEncoding(TextEncoding::Windows1252);
        QTextCursor cursor = pane_.textCursor();
        cursor.setPosition(7);
        pane_.setTextCursor(cursor);
        pane_.verticalScrollBar()->setValue(20);
    }
    void load(const QString &name) override { pane_.load(name); }
    QString text() const override { return pane_.text(); }
    PaneState state() override {
        return {pane_.text(), pane_.encoding(), pane_.textCursor().position(), pane_.verticalScrollBar()->value(),
                quint64(pane_.document()->revision())};
    }

private:
    TextPane pane_;
};

class ListPaneUnderTest : public Pane {
public:
    ListPaneUnderTest() {
        pane_.resize(161, 209);
        pane_.ensureLaidOut();
        pane_.setPaneText(kKnownText);
        pane_.setEncoding(TextEncoding::Windows1252);
        pane_.setCaretPosition(7);
        pane_.verticalScrollBar()->setValue(20);
    }
    void load(const QString &name) override { pane_.load(name); }
    QString text() const override { return pane_.text(); }
    PaneState state() override {
        return {pane_.text(), pane_.encoding(), pane_.caretPosition(), pane_.firstVisibleLine(),
                pane_.lines().revision()};
    }

private:
    ListPane pane_;
};

std::unique_ptr<Pane> makePane(const QString &kind) {
    if (kind == QLatin1String("list pane"))
        return std::make_unique<ListPaneUnderTest>();
    return std::make_unique<TextPaneUnderTest>();
}

const QStringList kKinds = {QStringLiteral("text pane"), QStringLiteral("list pane")};

QString openFailure(const QString &name) {
    return QString::fromUtf8("Datei %1 kann nicht geöffnet werden.").arg(name);
}

// Loads the name and tells what differs from a refused load with the given
// message: an empty text when the load failed that way and left the pane alone.
QString refusedLoad(Pane &pane, const QString &name, const QString &message) {
    const PaneState before = pane.state();
    QString shown = QStringLiteral("<no failure>");
    try {
        pane.load(name);
    } catch (const Failure &failure) {
        shown = failureDisplayText(failure.message());
    }
    if (shown != message)
        return QStringLiteral("message %1, expected %2").arg(shown, message);
    if (!(pane.state() == before))
        return QStringLiteral("the pane changed: %1").arg(pane.text().left(80));
    return {};
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

class TestPaneLoads : public QObject {
    Q_OBJECT
    QTemporaryDir files;  // the current directory of the tests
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

    void refusedLoads_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString capacity = QString::fromUtf8("Text überschreitet Memo-Kapazität.");
        const QList<std::tuple<const char *, QString, QString>> cases = {
            {"missing file", QStringLiteral("missing.txt"), {}},
            {"empty name", QString(), {}},
            {"directory", QStringLiteral("adir"), {}},
            {"directory with a slash", QStringLiteral("adir/"), {}},
            {"fifo", QStringLiteral("pipe"), {}},
            {"endless device", QStringLiteral("/dev/zero"), {}},
            {"empty device", QStringLiteral("/dev/null"), {}},
            {"line break in a missing name", QString::fromUtf8("line\nmissing.txt"), {}},
            {"name whose bytes are not UTF-8", QFile::decodeName("\xff\xfe.txt"), {}},
            {"name longer than a directory entry", QString(NAME_MAX + 1, QLatin1Char('n')), {}},
            {"path longer than the system takes", QStringLiteral("adir/").repeated(PATH_MAX / 5 + 1) + 'x', {}},
            {"file inside a file", QStringLiteral("huge.txt/x"), {}},
            {"larger than a pane", QStringLiteral("huge.txt"), capacity},
            {"too many line breaks for a pane", QStringLiteral("breaks.txt"), capacity},
        };
        for (const QString &kind : kKinds)
            for (const auto &[what, name, message] : cases)
                QTest::addRow("%s: %s", qPrintable(kind), what) << kind << name
                                                               << (message.isEmpty() ? openFailure(name) : message);
    }
    void refusedLoads() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const auto pane = makePane(kind);
        QVERIFY(pane->state().scroll > 0 && pane->state().caret > 0);  // so that a reset would show
        QCOMPARE(refusedLoad(*pane, name, message), QString());
    }

    // Odd names are still names: the file is found and loaded.
    void oddNamesLoad_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const QString &kind : kKinds) {
            QTest::addRow("%s: line break in the name", qPrintable(kind))
                << kind << QString::fromUtf8("line\nbreak.txt") << "broken\r\nname\r\n";
            QTest::addRow("%s: wildcards", qPrintable(kind)) << kind << "*.*" << "stars\r\n";
            QTest::addRow("%s: blank first", qPrintable(kind)) << kind << " blank first.txt" << "blank\r\n";
        }
    }
    void oddNamesLoad() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const auto pane = makePane(kind);
        pane->load(name);
        QCOMPARE(pane->text(), text);
    }

    // Refused without being opened: a program waiting to write into the pipe
    // is not let through.
    void fifoIsNotOpened_data() {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kKinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void fifoIsNotOpened() {
        QFETCH(QString, kind);
        const pid_t writer = ::fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            const int fd = ::open("pipe", O_WRONLY);  // waits for a reader
            ::_exit(fd >= 0 ? 0 : 1);
        }
        const auto pane = makePane(kind);
        const QString result = refusedLoad(*pane, QStringLiteral("pipe"), openFailure(QStringLiteral("pipe")));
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
    void unreadableFile_data() { fifoIsNotOpened_data(); }
    void unreadableFile() {
        QFETCH(QString, kind);
        const auto pane = makePane(kind);
        const QString result = childprocess::run({.unprivileged = true}, [&] {
            return refusedLoad(*pane, QStringLiteral("secret.txt"), openFailure(QStringLiteral("secret.txt")));
        });
        QCOMPARE(result, QString());
    }
};

QTEST_MAIN(TestPaneLoads)
#include "test_pane_loads.moc"
