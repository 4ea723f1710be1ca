#pragma once
// How a save names the new file it writes beside its target (and, on Windows,
// the old file while it steps aside): "." + the target's name + ".saving-" +
// six letters or digits. Both systems' safe saves (text_file_<system>.cpp)
// name their files this way, and a later save of the same target knows an
// ended save's leftover by it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace textfile {

// The length of the random part.
inline constexpr qsizetype kSaveSuffixLength = 6;

// The name up to the random part: "." + the first `keep` units of the target's
// name (bytes on Linux, UTF-16 units on Windows, so that the whole name stays
// within what the system takes) + ".saving-".
QByteArray saveFilePrefix(const QByteArray &targetName, qsizetype keep);
QString saveFilePrefix(const QString &targetName, qsizetype keep);

// A random part: six letters or digits.
QByteArray saveFileSuffix();

// Whether a name that starts with a prefix of prefixLength goes on with a
// random part and ends there.
bool hasSaveFileSuffix(QByteArrayView name, qsizetype prefixLength);
bool hasSaveFileSuffix(QStringView name, qsizetype prefixLength);

}  // namespace textfile
