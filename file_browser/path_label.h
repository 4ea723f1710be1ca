#pragma once
// The directory label's text: the dialog's directory, shortened from the left
// until it fits the room it has.
#include <QFontMetrics>
#include <QString>
#include <functional>

namespace browser {

using TextWidth = std::function<int(const QString &)>;

// The full path when it fits maxWidth; otherwise the leading directories give
// way to "..." one at a time ("/.../c/d/name", "c:\...\c\d\name", a network
// share's "\\server\share\...\d\name"), then the root, drive or share goes
// too (".../name", "...\name"), and last only the final name remains,
// whatever its width. The path's own separators are kept.
QString shortenedPath(const QString &path, int maxWidth, const TextWidth &width);
QString shortenedPath(const QString &path, int maxWidth, const QFontMetrics &metrics);

}  // namespace browser
