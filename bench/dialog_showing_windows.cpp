// The program on the Windows desktop, watched through the window list: its
// windows by their process, the foreground window; Ctrl+A is sent with
// SendInput. The listing beside it is cmd's dir of the folder.
#include "bench/dialog_showing.h"

#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace bench::showing {
namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void giveUp(const char *what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

std::wstring quoted(const QString &path) { return L"\"" + QDir::toNativeSeparators(path).toStdWString() + L"\""; }

// Starts a command line in the folder (none: this process's), with the
// variable set when one is given.
PROCESS_INFORMATION start(std::wstring commandLine, const QString &folder, const wchar_t *variable = nullptr,
                          const wchar_t *value = nullptr) {
    if (variable)
        ::SetEnvironmentVariableW(variable, value);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    const std::wstring directory = QDir::toNativeSeparators(folder).toStdWString();
    const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                          nullptr, folder.isEmpty() ? nullptr : directory.c_str(), &startup, &process);
    if (variable)
        ::SetEnvironmentVariableW(variable, nullptr);
    if (!started)
        giveUp("a program of the benchmark could not be started");
    return process;
}

void end(PROCESS_INFORMATION &process) {
    ::TerminateProcess(process.hProcess, 0);
    ::WaitForSingleObject(process.hProcess, 30000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

struct Search {
    DWORD process;
    const std::wstring *title;  // none: any titled window
    HWND found;
};

// The visible top-level window of the process with that title (none: the
// unowned window with a title), or none.
HWND windowOf(DWORD process, const std::wstring *title) {
    Search search {process, title, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(parameter);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            // The dialogs are owned by the main window; the main window by none.
            if (owner != s.process || !::IsWindowVisible(window) || (!s.title && ::GetWindow(window, GW_OWNER)))
                return TRUE;
            wchar_t text[256];
            const int length = ::GetWindowTextW(window, text, 256);
            if (length == 0 || (s.title && *s.title != std::wstring(text, size_t(length))))
                return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits, looking every millisecond, until the condition holds; gives the
// moment it held, or 0 after the time.
template <class F>
double waitUntil(F &&condition, int timeoutMs) {
    const double deadline = nowMs() + timeoutMs;
    while (nowMs() < deadline) {
        if (condition())
            return nowMs();
        ::Sleep(1);
    }
    return 0;
}

qint64 processorTime(HANDLE process) {
    FILETIME created, ended, kernel, user;
    if (!::GetProcessTimes(process, &created, &ended, &kernel, &user))
        return -1;
    const auto value = [](const FILETIME &t) { return qint64((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime); };
    return value(kernel) + value(user);
}

void pressCtrlA() {
    INPUT keys[4] {};
    const WORD codes[4] = {VK_CONTROL, 'A', 'A', VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    if (::SendInput(4, keys, sizeof(INPUT)) != 4)
        giveUp("the keys could not be sent");
}

}  // namespace

bool desktopPresent() { return ::GetDesktopWindow() != nullptr; }

// From the key sent to the window shown.
double dialogShowingMs(const QString &folder, const QString &title) {
    ::timeBeginPeriod(1);
    // The program's own platform, whatever this process was started with.
    PROCESS_INFORMATION program = start(quoted(QStringLiteral(VEXO_PROGRAM)), folder, L"QT_QPA_PLATFORM", L"windows");
    HWND main = nullptr;
    if (!waitUntil([&] { return (main = windowOf(program.dwProcessId, nullptr)) && ::GetForegroundWindow() == main; },
                   60000)) {
        end(program);
        giveUp("the program's window did not come to the foreground");
    }
    // Idle: no processor time used over a tenth of a second (given up on
    // after half a minute).
    qint64 before = -2;
    for (int tries = 0; tries < 300 && processorTime(program.hProcess) != before; ++tries) {
        before = processorTime(program.hProcess);
        ::Sleep(100);
    }
    const std::wstring caption = title.toStdWString();
    const double pressed = nowMs();
    pressCtrlA();
    const double shown = waitUntil([&] { return windowOf(program.dwProcessId, &caption) != nullptr; }, 60000);
    end(program);
    ::timeEndPeriod(1);
    if (!shown)
        giveUp("the dialog did not appear");
    return shown - pressed;
}

double folderListingMs(const QString &folder) {
    const double started = nowMs();
    PROCESS_INFORMATION dir = start(L"cmd.exe /d /c dir /a " + quoted(folder) + L" > nul", {});
    ::WaitForSingleObject(dir.hProcess, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(dir.hProcess, &status);
    const double ended = nowMs();
    ::CloseHandle(dir.hThread);
    ::CloseHandle(dir.hProcess);
    if (status != 0)
        giveUp("dir failed");
    return ended - started;
}

const char *folderListingName() { return "dir"; }

const char *keyNote() { return "the key is sent by SendInput"; }

}  // namespace bench::showing
