#include "file_browser/path_label.h"

#include <QStringList>

namespace browser {

QString shortenedPath(const QString &path, int maxWidth, const TextWidth &width) {
    if (width(path) <= maxWidth)
        return path;
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return path;
    const QString name = parts.takeLast();
    const QString dots = QStringLiteral("...");
    if (!parts.isEmpty()) {
        while (!parts.isEmpty()) {
            parts.removeFirst();
            QStringList shown = parts;
            shown.prepend(dots);
            shown.prepend(QString());
            shown.append(name);
            const QString candidate = shown.join(QLatin1Char('/'));
            if (width(candidate) <= maxWidth)
                return candidate;
        }
        const QString withoutRoot = dots + QLatin1Char('/') + name;
        if (width(withoutRoot) <= maxWidth)
            return withoutRoot;
    }
    return name;
}

QString shortenedPath(const QString &path, int maxWidth, const QFontMetrics &metrics) {
    return shortenedPath(path, maxWidth, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
}

}  // namespace browser
