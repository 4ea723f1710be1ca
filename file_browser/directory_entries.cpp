/*
 * Builds the browser's two lists from one directory read. readFileListing drops hidden names and
 * names outside the ";"-separated mask, then picks each entry's picture and whether to ask for its
 * permissions. In the same pass it can collect the visible subdirectory names. directoryLines
 * turns those names, or a fresh directories-only read, into lines beneath the path levels that
 * pathLines derives from the path text alone.
 */
#include "file_browser/directory_entries.h"

#include <QDir>

#include "file_browser/directory_read.h"
#include "file_browser/list_order.h"

#include <algorithm>

namespace browser {
namespace {

bool isHiddenName(QStringView name) {
    // "." and ".." pass here so the file list keeps them; any other name with a leading dot is
    // hidden.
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
    // Trailing stars match an empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// "*", "*.*" and the like, which take every name without looking at it.
bool matchesEveryName(QStringView pattern) {
    if (pattern.endsWith(QLatin1String(".*")))
        pattern.chop(2);
    // "*.*" chops to "*" and counts as taking every name; ".*" chops to an empty pattern and does
    // not, so it is matched name by name.
    return !pattern.isEmpty() && std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c == QLatin1Char('*'); });
}

// Directories and links to them; the directory itself, its parent and hidden
// ones are left out.
bool isVisibleSubdirectory(const DirectoryItem &item) {
    return item.kind == EntryKind::Directory && !item.name.startsWith(QLatin1Char('.'));
}

}  // namespace

bool matchesMask(QStringView name, QStringView pattern) {
    if (matchesPattern(name, pattern))
        return true;
    // For "readme" against "*.*", the plain match fails for want of a dot, but the chopped pattern
    // "*" matches.
    return pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')) &&
           matchesPattern(name, pattern.chopped(2));
}

bool isWildcardName(const QString &name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

FileListing readFileListing(const QString &directory, const QString &mask, QStringList *subdirectories) {
    const QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // One all-taking pattern in the mask skips the per-name matching for every item.
    const bool everyName = std::any_of(patterns.begin(), patterns.end(), [](const QString &p) { return matchesEveryName(p); });
    FileListing listing(directory);
    readDirectory(directory, ReadKinds::All, [&](const DirectoryItem &item) {
        // Subdirectories are collected before the hidden and mask checks, so the directory list
        // does not depend on the mask.
        if (subdirectories && isVisibleSubdirectory(item))
            subdirectories->append(item.name.toString());
        if (isHiddenName(item.name))
            return;
        if (!everyName &&
            std::none_of(patterns.begin(), patterns.end(), [&](const QString &p) { return matchesMask(item.name, p); }))
            return;
        if (item.kind == EntryKind::Directory) {
            listing.append(item.name, true, EntryPicture::Folder, false);
            return;
        }
        // A dangling link is a file that may not be run.
        const bool program = hasProgramExtension(item.name) ||
                             (item.kind == EntryKind::File && item.executable == Executable::Yes);
        // Only a plain file whose run permission the read left unknown, and which is not already a
        // program by its extension, asks; directories and dangling links never do.
        const bool askPermissions = !program && item.kind == EntryKind::File && item.executable == Executable::Unknown;
        listing.append(item.name, false, program ? EntryPicture::Program : EntryPicture::Document, askPermissions);
    });
    // Sorted after the read, because readDirectory gives entries in the system's order.
    listing.sort();
    return listing;
}

QList<FileEntry> listFileEntries(const QString &directory, const QString &mask) {
    FileListing listing = readFileListing(directory, mask);
    QList<FileEntry> entries;
    entries.reserve(listing.size());
    for (qsizetype i = 0; i < listing.size(); ++i)
        entries.append(listing.entry(i));
    return entries;
}

namespace {

// The root a path starts from, with its closing separator: a drive ("C:/"),
// a share ("//server/share/") or the root of the one tree ("/").
QString rootOf(const QString &directory) {
    if (directory.size() >= 3 && directory[0].isLetter() && directory[1] == QLatin1Char(':') &&
        directory[2] == QLatin1Char('/'))
        return directory.left(3);
    if (directory.startsWith(QLatin1String("//"))) {
        const qsizetype server = directory.indexOf(QLatin1Char('/'), 2);
        const qsizetype share = server < 0 ? -1 : directory.indexOf(QLatin1Char('/'), server + 1);
        // "//srv/docs/a" gives "//srv/docs/"; "//srv/docs" and "//srv" have no closing separator
        // after the share and get one added.
        return share < 0 ? directory + QLatin1Char('/') : directory.left(share + 1);
    }
    return QStringLiteral("/");
}

}  // namespace

QList<DirectoryLine> pathLines(const QString &directory) {
    QList<DirectoryLine> lines;
    const QString root = rootOf(directory);
    // The root line sits at level 0 and shows native separators, so "C:/" shows as "C:\" on
    // Windows.
    lines.append({QDir::toNativeSeparators(root), root, 0, FolderPicture::Open});
    QString path = root;
    const QStringList parts = directory.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += part;
        // The level is the number of lines before this one, so "/home/ann" gives "/" at 0, "home"
        // at 1 and "ann" at 2.
        lines.append({part, path, int(lines.size()), FolderPicture::Open});
        path += QLatin1Char('/');
    }
    // The root line is always present, so last() has an element; the deepest level, the directory
    // itself, is marked current.
    lines.last().picture = FolderPicture::Current;
    return lines;
}

QList<DirectoryLine> directoryLines(const QString &directory) {
    QStringList names;
    readDirectory(directory, ReadKinds::DirectoriesOnly, [&names](const DirectoryItem &item) {
        if (isVisibleSubdirectory(item))
            names.append(item.name.toString());
    });
    return directoryLines(directory, std::move(names));
}

QList<DirectoryLine> directoryLines(const QString &directory, QStringList names) {
    QList<DirectoryLine> lines = pathLines(directory);
    // Subdirectories sit one level past the directory's own line.
    const int subLevel = int(lines.size());
    sortShown(names, [](const QString &name) -> const QString & { return name; });
    // A root such as "/" already ends in the separator and gets none added.
    const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    for (const QString &name : names)
        lines.append({name, prefix + name, subLevel, FolderPicture::Closed});
    return lines;
}

}  // namespace browser
