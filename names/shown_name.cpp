/*
 * Builds the main window's shown name from its two halves and copies a non-empty name to the
 * clipboard.
 */
#include "names/shown_name.h"

#include <QClipboard>
#include <QGuiApplication>

namespace names {

QString shownName(const QString &firstHalf, const QString &secondHalf) {
    const QString first = firstHalf.trimmed();
    const QString second = secondHalf.trimmed();
    // A half of only blanks trims to empty, so "  " and "Ren " give "Ren".
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char(' ') + second;
}

void copyToClipboard(const QString &name) {
    if (!name.isEmpty())
        QGuiApplication::clipboard()->setText(name);
}

}  // namespace names
