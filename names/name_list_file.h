#pragma once
// A list of names written to a text file of the user's choice: one name a
// line, CR LF line breaks like every text file the program writes, UTF-8.
#include <QString>
#include <QStringList>

namespace names {

// Through the program's safe save; throws its failures.
void writeNameList(const QString &fileName, const QStringList &list);

}  // namespace names
