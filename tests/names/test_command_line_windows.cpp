// The command line on Windows: a reader that closes the pipe early ends the
// program quietly, as on Linux; on a console every character of a name shows.
#include "command_line_runs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

// The pseudo console came with Windows 10 1809, after the mingw-w64 headers
// this builds with: its entry points are looked up in kernel32 at run time.
using PseudoConsole = void *;
using CreatePseudoConsoleFn = HRESULT(WINAPI *)(COORD, HANDLE, HANDLE, DWORD, PseudoConsole *);
using ClosePseudoConsoleFn = void(WINAPI *)(PseudoConsole);
constexpr DWORD_PTR kPseudoConsoleAttribute = 0x00020016;  // PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE

template <typename Fn>
Fn kernel32Function(const char *name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}

}  // namespace

namespace {

std::wstring native(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

std::wstring commandFor(const QString &lists, const wchar_t *options) {
    return L"\"" + native(QStringLiteral(VEXO_PROGRAM)) + L"\" --lists \"" + native(lists) + L"\" " + options;
}

// Everything a pipe gives until its writing end is closed.
QByteArray readToEnd(HANDLE pipe) {
    QByteArray all;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        all.append(buffer, got);
    return all;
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
    // page (an Omega) shows as itself. The console here is a pseudo console,
    // whose screen comes out of a pipe in UTF-8.
    void consoleShowsEveryCharacter() {
        HANDLE inputRead = nullptr, inputWrite = nullptr, outputRead = nullptr, outputWrite = nullptr;
        QVERIFY(::CreatePipe(&inputRead, &inputWrite, nullptr, 0) && ::CreatePipe(&outputRead, &outputWrite, nullptr, 0));
        const auto createPseudoConsole = kernel32Function<CreatePseudoConsoleFn>("CreatePseudoConsole");
        const auto closePseudoConsole = kernel32Function<ClosePseudoConsoleFn>("ClosePseudoConsole");
        if (!createPseudoConsole || !closePseudoConsole)
            QSKIP("no pseudo console on this system");
        if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
            QSKIP("Wine's pseudo console does not hand its screen back through the pipe as Windows does");
        PseudoConsole console = nullptr;
        const HRESULT made = createPseudoConsole(COORD{100, 25}, inputRead, outputWrite, 0, &console);
        ::CloseHandle(inputRead);
        ::CloseHandle(outputWrite);
        if (made != S_OK) {
            ::CloseHandle(inputWrite);
            ::CloseHandle(outputRead);
            QSKIP("no pseudo console here");
        }
        // The screen is read while it is written: a pseudo console whose
        // output nobody reads can wait for ever.
        QByteArray screen;
        std::thread reader([&] { screen = readToEnd(outputRead); });
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        std::vector<char> attributes(size);
        STARTUPINFOEXW startup{};
        startup.StartupInfo.cb = sizeof startup;
        startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
        const bool ready = ::InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size) &&
                           ::UpdateProcThreadAttribute(startup.lpAttributeList, 0, kPseudoConsoleAttribute,
                                                       console, sizeof console, nullptr, nullptr);
        std::wstring command = commandFor(dir_.filePath(QStringLiteral("accents")), L"--names 3");
        PROCESS_INFORMATION process{};
        const bool started = ready && ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                                                       EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                                                       &startup.StartupInfo, &process);
        DWORD status = 1;
        if (started) {
            ::WaitForSingleObject(process.hProcess, 60000);
            ::GetExitCodeProcess(process.hProcess, &status);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
        }
        closePseudoConsole(console);
        reader.join();
        ::CloseHandle(outputRead);
        ::CloseHandle(inputWrite);
        if (ready)
            ::DeleteProcThreadAttributeList(startup.lpAttributeList);
        QVERIFY(started);
        QCOMPARE(status, DWORD(0));
        QVERIFY2(screen.contains("Zo\xc3\xab \xce\xa9mega"), screen.toPercentEncoding(" ").constData());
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
