// Standard output and error on Windows. A console gets the text as UTF-16
// (WriteConsoleW), so it shows every character whatever its code page; a pipe
// or a file gets the UTF-8 bytes unchanged, through the handle itself, so no
// line feed becomes CR LF on the way.
#include "names/standard_streams.h"

#include <QString>
#include <algorithm>
#include <windows.h>

namespace stdstreams {
namespace {

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

QString systemReason(DWORD error) { return qt_error_string(int(error)).trimmed(); }

WriteResult writeToConsole(HANDLE console, QByteArrayView utf8) {
    const QString text = QString::fromUtf8(utf8);
    const wchar_t *p = reinterpret_cast<const wchar_t *>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        if (!::WriteConsoleW(console, p, DWORD(std::min<qsizetype>(left, 16384)), &written, nullptr) || written == 0)
            return {WriteResult::Outcome::Failed, systemReason(::GetLastError())};
        p += written;
        left -= written;
    }
    return {};
}

WriteResult writeToHandle(HANDLE handle, QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!::WriteFile(handle, p, DWORD(std::min<qsizetype>(left, 1 << 20)), &written, nullptr)) {
            const DWORD error = ::GetLastError();
            // The pipe is being closed, is closed, or has no reader connected
            // any more (Wine's word for a Linux pipe whose reader is gone).
            if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED)
                return {WriteResult::Outcome::ReaderGone, {}};
            return {WriteResult::Outcome::Failed, systemReason(error)};
        }
        p += written;
        left -= written;
    }
    return {};
}

WriteResult writeTo(DWORD stream, QByteArrayView utf8) {
    const HANDLE handle = ::GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return {WriteResult::Outcome::Failed, systemReason(ERROR_INVALID_HANDLE)};
    return isConsole(handle) ? writeToConsole(handle, utf8) : writeToHandle(handle, utf8);
}

}  // namespace

WriteResult writeOutput(QByteArrayView utf8) { return writeTo(STD_OUTPUT_HANDLE, utf8); }

void writeError(QByteArrayView utf8) { writeTo(STD_ERROR_HANDLE, utf8); }

}  // namespace stdstreams
