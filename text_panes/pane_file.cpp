/*
 * Reads and writes a pane's word list through the pane's text hooks, keeping the file's encoding
 * for the next save.
 */
#include "text_panes/pane_file.h"

#include "generator/text_file.h"

void PaneFile::load(const QString &fileName) {
    DecodedText file = textfile::readTextFile(fileName);
    // The encoding is recorded before the comparison, so a file whose text is unchanged still sets
    // the encoding used by the next save.
    encoding_ = file.encoding;
    if (fileTextEquals(file.text))
        return;
    showFileText(file.text);
}

void PaneFile::save(const QString &fileName) const {
    textfile::writeFileSafely(fileName, textcodec::encodeWithCrLf(fileText(), encoding_));
}
