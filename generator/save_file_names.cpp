/*
 * Builds the names a save writes beside its target: a prefix from a kept part of the target's
 * name, a random suffix drawn from Qt's global generator, and a test that a name holds exactly
 * such a suffix after a given prefix length.
 */
#include "generator/save_file_names.h"

#include <QRandomGenerator>
#include <algorithm>

namespace textfile {
namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

template <class Char>
bool isLetterOrDigit(Char c) {
    return (c >= Char('a') && c <= Char('z')) || (c >= Char('A') && c <= Char('Z')) || (c >= Char('0') && c <= Char('9'));
}

template <class View>
bool endsWithSuffix(View name, qsizetype prefixLength) {
    // Any other length fails first, so sliced never reads past the end, and a longer name whose
    // tail looks like a suffix is not taken.
    if (name.size() != prefixLength + kSaveSuffixLength)
        return false;
    const View suffix = name.sliced(prefixLength);
    return std::all_of(suffix.begin(), suffix.end(), [](auto c) { return isLetterOrDigit(c); });
}

}  // namespace

QByteArray saveFilePrefix(const QByteArray &targetName, qsizetype keep) {
    return '.' + targetName.left(keep) + ".saving-";
}

QString saveFilePrefix(const QString &targetName, qsizetype keep) {
    return QLatin1Char('.') + targetName.left(keep) + QStringLiteral(".saving-");
}

QByteArray saveFileSuffix() {
    QByteArray suffix(kSaveSuffixLength, Qt::Uninitialized);
    for (char &c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

bool hasSaveFileSuffix(QByteArrayView name, qsizetype prefixLength) { return endsWithSuffix(name, prefixLength); }

bool hasSaveFileSuffix(QStringView name, qsizetype prefixLength) { return endsWithSuffix(name, prefixLength); }

}  // namespace textfile
