/*
 * Runs child processes to their end, fills test folders, reads values from a child's output, and
 * runs programs under callgrind, reading back each dump's trigger and instruction total.
 * runUnderCallgrind goes through runChild, so a failing valgrind run also ends the benchmark with
 * exit 1.
 */
#include "bench/bench_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QProcessEnvironment>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bench {

QByteArray runChild(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                    const QStringList &extraEnvironment) {
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        child.setWorkingDirectory(workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &assignment : extraEnvironment) {
        // An assignment splits at its first '=', so "A=b=c" sets A to "b=c".
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        env.insert(assignment.left(eq), assignment.mid(eq + 1));
    }
    child.setProcessEnvironment(env);
    child.start();
    // waitForFinished(-1) waits with no time limit; a start failure, a crash or a nonzero exit
    // code each print the child's error output and end this process.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed (exit %d):\n%s\n", qPrintable(program), qPrintable(arguments.join(u' ')),
                     child.exitCode(), child.readAllStandardError().constData());
        std::exit(1);
    }
    return child.readAllStandardOutput();
}

void makeFolder(const QString &path, int entries) {
    const QString top = path + QLatin1Char('/');
    QDir dir(path);
    for (int i = 0; i < entries; ++i) {
        // For example, i = 0 gives the folder area_000000, i = 1 gives tile_000001.exe (since i %
        // 1000 == 1), i = 3 gives step_sound_000003.ogg, and i = 21 gives Tile_000021.ogg
        // (divisible by 7 and by 3).
        const bool directory = i % 200 == 0;
        const char *stem = directory ? "area_" : i % 7 == 0 ? "Tile_" : i % 3 == 0 ? "step_sound_" : "tile_";
        const char *extension = directory ? "" : i % 1000 == 1 ? ".exe" : i % 3 == 0 ? ".ogg" : ".png";
        const QString name = QLatin1String(stem) + QString::number(i).rightJustified(6, u'0') + QLatin1String(extension);
        QFile file(top + name);
        const bool made = directory ? dir.mkdir(name) : file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (!made) {
            std::fprintf(stderr, "cannot make %s: %s\n", qPrintable(top + name), qPrintable(file.errorString()));
            std::exit(1);
        }
    }
}

double valueOf(const QByteArray &output, const char *name) {
    // The trailing space keeps "read" from matching "reader 3"; the first matching line wins, and
    // a value that does not parse gives 0.
    const QByteArray key = QByteArray(name) + ' ';
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().toDouble();
    return -1;
}

std::vector<CallgrindPart> runUnderCallgrind(const QString &valgrind, const QString &program, const QStringList &arguments,
                                             bool instrumentAtStart, const QString &workingDirectory,
                                             const QStringList &extraEnvironment) {
    QTemporaryDir dir;
    const QString outFile = dir.filePath(QStringLiteral("callgrind.out"));
    QStringList args = {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + outFile,
                        QStringLiteral("--instr-atstart=") + (instrumentAtStart ? QStringLiteral("yes") : QStringLiteral("no"))};
    args << program << arguments;
    runChild(valgrind, args, workingDirectory, extraEnvironment);

    // The dumps a program asks for are numbered callgrind.out.1, .2, ...; the
    // one at its end is callgrind.out itself.
    std::vector<std::pair<int, QString>> files;
    const QStringList names = QDir(dir.path()).entryList({QStringLiteral("callgrind.out*")}, QDir::Files);
    for (const QString &name : names) {
        bool numbered = false;
        // This takes the text after the last dot: "callgrind.out.2" gives 2, while "callgrind.out"
        // gives no number and gets 1 << 30, which sorts the final dump last.
        const int part = name.section(QLatin1Char('.'), -1).toInt(&numbered);
        files.emplace_back(numbered ? part : 1 << 30, dir.filePath(name));
    }
    std::sort(files.begin(), files.end());
    std::vector<CallgrindPart> parts;
    for (const auto &[number, path] : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        CallgrindPart part;
        while (!f.atEnd()) {
            const QByteArray line = f.readLine().trimmed();
            // The offsets 15 and 16 are the lengths of "desc: Trigger: " and "Client Request: ".
            if (line.startsWith("desc: Trigger: "))
                part.trigger = line.mid(15);
            else if (line.startsWith("totals: ") || (line.startsWith("summary: ") && part.instructions == 0))
                part.instructions = line.mid(line.indexOf(' ') + 1).trimmed().toLongLong();
        }
        if (part.trigger.startsWith("Client Request: "))
            part.trigger = part.trigger.mid(16);
        parts.push_back(part);
    }
    return parts;
}

QString findValgrind(const QString &named) {
    // A named path that is not executable gives an empty result rather than falling back to the
    // PATH.
    if (!named.isEmpty())
        return QFileInfo(named).isExecutable() ? named : QString();
    return QStandardPaths::findExecutable(QStringLiteral("valgrind"));
}

}  // namespace bench
