/*
 * Shortens a path for the directory label by cutting it into a root, a separator and names, then
 * dropping leading names until the measured width fits. The width comes from a caller-given
 * function; the QFontMetrics overload only plugs in horizontalAdvance.
 */
#include "file_browser/path_label.h"

#include <QStringList>

namespace browser {
namespace {

// A path cut into what stays in front while the directories give way (a
// drive "c:", a network share "\\server\share", or nothing before the first
// separator of a path from the root "/"), the separator and the names.
struct PathParts {
    QString root;
    QChar separator;
    QStringList names;
};

PathParts partsOf(const QString &path) {
    PathParts parts{QString(), QLatin1Char('/'), {}};
    QStringView rest = path;
    // Drive letter: "c:\a\b" gives root "c:", separator '\' and names a, b; a bare "c:" takes '\'
    // as its separator.
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].unicode() < 128 && path[0].isLetter()) {
        parts.root = path.left(2);
        parts.separator = path.size() > 2 ? path[2] : QLatin1Char('\\');
        rest = rest.sliced(2);
    } else if (path.startsWith(QLatin1String("\\\\"))) {
        parts.separator = QLatin1Char('\\');
        const qsizetype server = path.indexOf(parts.separator, 2);
        const qsizetype share = server < 0 ? -1 : path.indexOf(parts.separator, server + 1);
        parts.root = share < 0 ? path : path.left(share);
        rest = rest.sliced(parts.root.size());
    }
    for (const QStringView name : rest.split(parts.separator, Qt::SkipEmptyParts))
        parts.names << name.toString();
    return parts;
}

}  // namespace

QString shortenedPath(const QString &path, int maxWidth, const TextWidth &width) {
    if (width(path) <= maxWidth)
        return path;
    PathParts parts = partsOf(path);
    // A path that is only a root has nothing to shorten and is returned whole, even when too wide.
    if (parts.names.isEmpty())
        return path;
    const QString name = parts.names.takeLast();
    const QString dots = QStringLiteral("...");
    if (!parts.names.isEmpty()) {
        while (!parts.names.isEmpty()) {
            // Each pass drops one more leading name: "/a/b/c/name" tries "/.../b/c/name", then
            // "/.../c/name", then "/.../name" (the empty root still gives the leading '/').
            parts.names.removeFirst();
            QStringList shown = parts.names;
            shown.prepend(dots);
            shown.prepend(parts.root);
            shown.append(name);
            const QString candidate = shown.join(parts.separator);
            if (width(candidate) <= maxWidth)
                return candidate;
        }
        // Reached only when even the root with "..." and the name is too wide.
        const QString withoutRoot = dots + parts.separator + name;
        if (width(withoutRoot) <= maxWidth)
            return withoutRoot;
    }
    // A lone name, or when nothing shorter fits: the name alone, whatever its width.
    return name;
}

QString shortenedPath(const QString &path, int maxWidth, const QFontMetrics &metrics) {
    return shortenedPath(path, maxWidth, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

}  // namespace browser
