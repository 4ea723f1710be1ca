// The command line on Windows: a reader that closes the pipe early ends the
// program quietly, as on Linux; on a console every character of a name shows.
#include "command_line_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <windows.h>

namespace {

std::wstring native(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

std::wstring commandFor(const QString &lists, const wchar_t *options) {
    return L"\"" + native(QStringLiteral(VEXO_PROGRAM)) + L"\" --lists \"" + native(lists) + L"\" " + options;
}

// The screen of this process's console, to be handed to a child as its
// output; INVALID_HANDLE_VALUE when there is none whose screen can be read.
HANDLE openScreen() {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &inherited, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen != INVALID_HANDLE_VALUE && !::GetConsoleScreenBufferInfo(screen, &info)) {
        ::CloseHandle(screen);
        return INVALID_HANDLE_VALUE;
    }
    return screen;
}

// The lines of the console's screen down to its cursor.
QString screenText(HANDLE screen) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(screen, &info))
        return QString();
    QString shown;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(size_t(info.dwSize.X), L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, line.data(), DWORD(line.size()), COORD{0, row}, &read);
        shown += QString::fromStdWString(line.substr(0, read)).trimmed() + QLatin1Char('\n');
    }
    return shown;
}

}  // namespace

class TestCommandLineWindows : public WithListFolder {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        writeList(QStringLiteral("wordlist1.txt"), "Ash\r\nBirch\r\n");
        writeList(QStringLiteral("wordlist2.txt"), "Vale\r\nCrown\r\n");
        QVERIFY(QDir(lists()).mkdir(QStringLiteral("accents")));
        writeList(QStringLiteral("accents/wordlist1.txt"), "Zo\xc3\xab\r\n");
        writeList(QStringLiteral("accents/wordlist2.txt"), "\xce\xa9mega\r\n");
    }

    // On a console the names are text: a character outside the console's code
    // page (an Omega beside code page 437) shows as itself. The program runs
    // in this test's console (a new one when the test has none), whose screen
    // is read back.
    void consoleShowsEveryCharacter() {
        HANDLE screen = openScreen();
        if (screen == INVALID_HANDLE_VALUE) {
            ::FreeConsole();
            ::AllocConsole();
            screen = openScreen();
        }
        if (screen == INVALID_HANDLE_VALUE)
            QSKIP("no console whose screen can be read here (Wine without a terminal)");
        const UINT codePage = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(437);
        std::wstring command = commandFor(dir_.filePath(QStringLiteral("accents")), L"--names 3");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = screen;
        startup.hStdError = screen;
        PROCESS_INFORMATION process{};
        const bool started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                              &startup, &process);
        DWORD status = 1;
        if (started) {
            ::WaitForSingleObject(process.hProcess, 60000);
            ::GetExitCodeProcess(process.hProcess, &status);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
        }
        const QString shown = screenText(screen);
        ::SetConsoleOutputCP(codePage);
        ::CloseHandle(screen);
        QVERIFY(started);
        QVERIFY2(status == 0, qPrintable(shown));
        QCOMPARE(shown.count(QString::fromUtf8("Zo\xc3\xab \xce\xa9mega")), 3);
    }

    // The reader of the pipe reads a little and closes its end: the program
    // stops at its next write with status 0 and says nothing.
    void closedPipeEndsQuietly() {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE reader = nullptr, writer = nullptr;
        QVERIFY(::CreatePipe(&reader, &writer, &inherited, 0));
        QVERIFY(::SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0));
        const QString errPath = dir_.filePath(QStringLiteral("err.txt"));
        const HANDLE err = ::CreateFileW(native(errPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(err != INVALID_HANDLE_VALUE);

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = writer;
        startup.hStdError = err;
        std::wstring command = commandFor(lists(), L"--names 1000000000");
        PROCESS_INFORMATION process{};
        const bool started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                              nullptr, nullptr, &startup, &process);
        ::CloseHandle(writer);
        ::CloseHandle(err);
        QVERIFY(started);

        char buffer[100];
        DWORD got = 0;
        const bool read = ::ReadFile(reader, buffer, sizeof buffer, &got, nullptr);
        ::CloseHandle(reader);
        const DWORD waited = ::WaitForSingleObject(process.hProcess, 60000);
        DWORD status = 1;
        ::GetExitCodeProcess(process.hProcess, &status);
        if (waited != WAIT_OBJECT_0)
            ::TerminateProcess(process.hProcess, 9);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
        QVERIFY(read && got > 0);
        QCOMPARE(waited, DWORD(WAIT_OBJECT_0));
        QCOMPARE(status, DWORD(0));
        QFile errFile(errPath);
        QVERIFY(errFile.open(QIODevice::ReadOnly));
        QCOMPARE(errFile.readAll(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestCommandLineWindows)
#include "test_command_line_windows.moc"
