// Reading and safely writing files on Windows. A save writes its new file
// whole beside the target under a name of its own, flushes it to the disk,
// then puts it in the target's place with ReplaceFileW, which keeps the old
// file's attributes and access rights (MoveFileExW where there is no old file).
#include "generator/text_file.h"

#include "app/failure.h"
#include "generator/file_to_end.h"
#include "generator/save_file_names.h"

#include <algorithm>
#include <string>
#include <utility>
#include <windows.h>

namespace textfile {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(Handle &&other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    Handle &operator=(Handle &&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        if (!valid())
            return true;
        return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
    }

private:
    HANDLE handle_;
};

std::wstring wide(const QString &text) { return text.toStdWString(); }

// The absolute path the system makes of a name: against the current
// directory, or for "d:name" against drive d's own; empty when it makes none.
std::wstring fullPathOf(const std::wstring &name) {
    const DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    return full;
}

// The names of devices ("nul", "con", "com1"...) become paths in the device
// namespace. Opening a device can set it going, so none is ever opened.
bool isDevicePath(const std::wstring &full) { return full.rfind(L"\\\\.\\", 0) == 0; }

// A name the system can take as a file's, made absolute; empty when it cannot.
std::wstring filePathOf(const QString &name) {
    if (name.isEmpty() || name.contains(QChar(u'\0')))
        return {};
    std::wstring full = fullPathOf(wide(name));
    return isDevicePath(full) ? std::wstring() : full;
}

// The file a link ends at, followed through every link on the way; empty for
// a link that leads nowhere.
std::wstring linkTargetOf(const std::wstring &path) {
    const Handle link(::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link.valid())
        return {};
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(link.get(), target.data(), DWORD(target.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return {};
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(length + 1);
    }
}

// Only a file of a disk that this program may write and remove, and that no
// other program holds open in a way that forbids it, can be replaced. Asked
// before anything is written.
bool mayReplace(const std::wstring &target, DWORD attributes) {
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
        return false;
    const Handle probe(::CreateFileW(target.c_str(), GENERIC_WRITE | DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    return probe.valid() && ::GetFileType(probe.get()) == FILE_TYPE_DISK;
}

// A save's new file, and the old file while it steps aside, are named after
// the target (save_file_names.h).
QString newFilePrefix(const std::wstring &targetName) {
    return saveFilePrefix(QString::fromStdWString(targetName), 100);
}

std::wstring newFileName(const std::wstring &dir, const QString &prefix) {
    return dir + L'\\' + wide(prefix + QLatin1String(saveFileSuffix()));
}

// Removes what earlier saves of the same target left when they were ended
// before they finished. A running save holds its new file open without
// sharing it, so only the files of ended saves can be removed.
void removeLeftovers(const std::wstring &dir, const QString &prefix) {
    WIN32_FIND_DATAW found;
    const std::wstring pattern = dir + L'\\' + wide(prefix) + L'*';
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.startsWith(prefix) &&
            hasSaveFileSuffix(name, prefix.size()))
            ::DeleteFileW((dir + L'\\' + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// A new file beside the target, open for this program alone.
Handle createNewFile(const std::wstring &dir, const QString &prefix, std::wstring &path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = newFileName(dir, prefix);
        Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
        if (file.valid())
            return file;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    path.clear();
    return Handle();
}

bool writeAll(HANDLE file, QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!::WriteFile(file, p, DWORD(std::min<qsizetype>(left, 1 << 30)), &written, nullptr) || written == 0)
            return false;
        p += written;
        left -= written;
    }
    return true;
}

// Puts the finished new file in the target's place. The old file steps aside
// under a name of its own and is removed once the new one stands in its place;
// should the new one fail to move in, the old one is put back.
bool putInPlace(const std::wstring &newFile, const std::wstring &target, bool replacing, const std::wstring &dir,
                const QString &prefix) {
    if (!replacing)
        return ::MoveFileExW(newFile.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    std::wstring aside = newFileName(dir, prefix);
    while (::GetFileAttributesW(aside.c_str()) != INVALID_FILE_ATTRIBUTES)
        aside = newFileName(dir, prefix);
    if (::ReplaceFileW(target.c_str(), newFile.c_str(), aside.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr)) {
        ::DeleteFileW(aside.c_str());
        return true;
    }
    if (::GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        ::MoveFileExW(aside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    return false;
}

}  // namespace

QByteArray readFileBytes(const QString &name, qsizetype capacity) {
    const std::wstring path = filePathOf(name);
    if (path.empty())
        throw Failure::cannotOpen(name);
    // Others may read the file meanwhile, none may write it; while another
    // program holds it open for writing, the open fails.
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Failure::cannotOpen(name);
    const quint64 size = (quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return readToEnd(size, capacity, name, [&file](char *p, qsizetype n) -> qint64 {
        DWORD got = 0;
        if (!::ReadFile(file.get(), p, DWORD(std::min<qsizetype>(n, 1 << 30)), &got, nullptr))
            return -1;
        return got;
    });
}

void writeFileSafely(const QString &name, QByteArrayView bytes) {
    if (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        throw Failure::cannotCreate(name);
    std::wstring target = filePathOf(name);
    if (target.empty())
        throw Failure::cannotCreate(name);
    DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        target = linkTargetOf(target);
        if (target.empty())
            throw Failure::cannotCreate(name);
        attributes = ::GetFileAttributesW(target.c_str());
    }
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND)
        throw Failure::cannotCreate(name);  // a missing directory, a name the system refuses
    if (exists && !mayReplace(target, attributes))
        throw Failure::cannotCreate(name);

    const size_t separator = target.find_last_of(L'\\');
    const std::wstring dir = target.substr(0, separator);
    const QString prefix = newFilePrefix(target.substr(separator + 1));
    removeLeftovers(dir, prefix);

    std::wstring newFile;
    Handle out = createNewFile(dir, prefix, newFile);
    if (!out.valid())
        throw Failure::cannotCreate(name);
    // Once FlushFileBuffers has succeeded the bytes are on the disk.
    if (!writeAll(out.get(), bytes) || !::FlushFileBuffers(out.get()) || !out.close()) {
        out.close();
        ::DeleteFileW(newFile.c_str());
        throw Failure::writeFailed();
    }
    if (!putInPlace(newFile, target, exists, dir, prefix)) {
        ::DeleteFileW(newFile.c_str());
        throw Failure::cannotCreate(name);
    }
}

}  // namespace textfile
