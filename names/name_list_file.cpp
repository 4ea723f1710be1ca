/*
 * Writes a name list as one line per name, through the safe file write.
 */
#include "names/name_list_file.h"

#include "generator/text_codec.h"
#include "generator/text_file.h"

namespace names {

void writeNameList(const QString &fileName, const QStringList &list) {
    // An empty list gives an empty file.
    const QString text = list.isEmpty() ? QString() : list.join(QLatin1Char('\n')) + QLatin1Char('\n');
    textfile::writeFileSafely(fileName, textcodec::encodeWithCrLf(text, TextEncoding::Utf8));
}

}  // namespace names
