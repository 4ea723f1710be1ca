#include "file_browser/directory_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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

bool isExecutable(const QFileInfo &info) {
    return (info.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)) != 0;
}

}  // namespace

bool showsBefore(const QString &a, const QString &b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    return a.compare(b, Qt::CaseSensitive) < 0;
}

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
    static const QStringList programExtensions = {QStringLiteral(".exe"), QStringLiteral(".com"),
                                                  QStringLiteral(".bat"), QStringLiteral(".pif")};
    for (const QString &extension : programExtensions)
        if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive))
            return EntryPicture::Program;
    return executable ? EntryPicture::Program : EntryPicture::Document;
}

QList<FileEntry> listFileEntries(const QString &directory, const QString &mask) {
    const QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<FileEntry> entries;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        if (isHiddenName(name))
            continue;
        if (std::none_of(patterns.begin(), patterns.end(), [&](const QString &p) { return matchesMask(name, p); }))
            continue;
        if (info.isDir())
            entries.append({QStringLiteral("[%1]").arg(name), EntryPicture::Folder});
        else if (info.isFile())
            entries.append({name, filePicture(name, isExecutable(info))});
        else if (info.isSymLink() && !info.exists())
            entries.append({name, filePicture(name, false)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FileEntry &a, const FileEntry &b) { return showsBefore(a.text, b.text); });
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
    QDirIterator it(directory, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!isHiddenName(name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), showsBefore);
    const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    for (const QString &name : names)
        lines.append({name, prefix + name, subLevel, FolderPicture::Closed});
    return lines;
}

}  // namespace browser
