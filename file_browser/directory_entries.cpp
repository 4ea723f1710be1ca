#include "file_browser/directory_entries.h"

#include "file_browser/directory_read.h"
#include "file_browser/list_order.h"

#include <algorithm>

namespace browser {
namespace {

bool isHiddenName(const QString &name) {
    return name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") && name != QLatin1String("..");
}

bool matchesPattern(QStringView name, QStringView pattern) {
    // Iterative wildcard match with one back-track point for the last "*".
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') ||
                    pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// "*", "*.*" and the like, which take every name without looking at it.
bool matchesEveryName(QStringView pattern) {
    if (pattern.endsWith(QLatin1String(".*")))
        pattern.chop(2);
    return !pattern.isEmpty() && std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c == QLatin1Char('*'); });
}

bool hasProgramExtension(const QString &name) {
    for (const char *extension : {".exe", ".com", ".bat", ".pif"})
        if (name.size() > 4 && name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

FileEntry fileEntry(DirectoryItem &&item) {
    if (item.kind == EntryKind::Directory)
        return {QLatin1Char('[') + item.name + QLatin1Char(']'), EntryPicture::Folder};
    // A dangling link is a file that may not be run.
    const bool program = hasProgramExtension(item.name) ||
                         (item.kind == EntryKind::File && item.executable == Executable::Yes);
    const bool askPermissions = !program && item.kind == EntryKind::File && item.executable == Executable::Unknown;
    return {std::move(item.name), program ? EntryPicture::Program : EntryPicture::Document, askPermissions};
}

}  // namespace

bool matchesMask(const QString &name, const QString &pattern) {
    if (matchesPattern(name, pattern))
        return true;
    return pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')) &&
           matchesPattern(name, QStringView(pattern).chopped(2));
}

bool isWildcardName(const QString &name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

EntryPicture filePicture(const QString &name, bool executable) {
    return hasProgramExtension(name) || executable ? EntryPicture::Program : EntryPicture::Document;
}

QList<FileEntry> readFileEntries(const QString &directory, const QString &mask) {
    const QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const bool everyName = std::any_of(patterns.begin(), patterns.end(), [](const QString &p) { return matchesEveryName(p); });
    QList<FileEntry> entries;
    readDirectory(directory, ReadKinds::All, [&](DirectoryItem &&item) {
        if (isHiddenName(item.name))
            return;
        if (!everyName &&
            std::none_of(patterns.begin(), patterns.end(), [&](const QString &p) { return matchesMask(item.name, p); }))
            return;
        entries.append(fileEntry(std::move(item)));
    });
    sortShown(entries, [](const FileEntry &e) -> const QString & { return e.text; });
    return entries;
}

void settlePicture(const QString &directory, FileEntry &entry) {
    if (!entry.pictureByPermissions)
        return;
    const QString path = directory.endsWith(QLatin1Char('/')) ? directory + entry.text
                                                              : directory + QLatin1Char('/') + entry.text;
    entry.picture = filePicture(entry.text, isExecutableFile(path));
    entry.pictureByPermissions = false;
}

QList<FileEntry> listFileEntries(const QString &directory, const QString &mask) {
    QList<FileEntry> entries = readFileEntries(directory, mask);
    for (FileEntry &entry : entries)
        settlePicture(directory, entry);
    return entries;
}

QList<DirectoryLine> pathLines(const QString &directory) {
    QList<DirectoryLine> lines;
    lines.append({QStringLiteral("/"), QStringLiteral("/"), 0, FolderPicture::Open});
    QString path;
    const QStringList parts = directory.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        lines.append({part, path, int(lines.size()), FolderPicture::Open});
    }
    lines.last().picture = FolderPicture::Current;
    return lines;
}

QList<DirectoryLine> directoryLines(const QString &directory) {
    QList<DirectoryLine> lines = pathLines(directory);
    const int subLevel = int(lines.size());
    QStringList names;
    readDirectory(directory, ReadKinds::DirectoriesOnly, [&names](DirectoryItem &&item) {
        if (!item.name.startsWith(QLatin1Char('.')))  // hidden, or the directory itself or its parent
            names.append(std::move(item.name));
    });
    sortShown(names, [](const QString &name) -> const QString & { return name; });
    const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    for (const QString &name : names)
        lines.append({name, prefix + name, subLevel, FolderPicture::Closed});
    return lines;
}

}  // namespace browser
