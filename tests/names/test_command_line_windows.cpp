// The command line on Windows: a reader that closes the pipe early ends the
// program quietly, as on Linux.
#include "command_line_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <windows.h>

namespace {

std::wstring native(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

}  // namespace

class TestCommandLineWindows : public WithListFolder {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        writeList(QStringLiteral("wordlist1.txt"), "Ash\r\nBirch\r\n");
        writeList(QStringLiteral("wordlist2.txt"), "Vale\r\nCrown\r\n");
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
        std::wstring command = L"\"" + native(QStringLiteral(VEXO_PROGRAM)) + L"\" --lists \"" + native(dir_.path()) +
                               L"\" --names 1000000000";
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
