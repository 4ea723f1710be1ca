#pragma once
// The name the main window shows: the first displayed lines of its two result
// panes, read as one name.
#include <QString>

namespace names {

// Both halves trimmed and joined by one blank; an empty half is left out, so
// two empty halves give an empty name.
QString shownName(const QString &firstHalf, const QString &secondHalf);

// Puts the name on the desktop's clipboard; an empty name leaves the
// clipboard as it was.
void copyToClipboard(const QString &name);

}  // namespace names
