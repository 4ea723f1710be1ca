/*
 * Keeps a directory's entries as slices of a few shared text blocks, with pictures settled on
 * demand. append copies each name, bracketed when asked, into the last block, opening a new block
 * when it would not fit, and records the entry's offset across all blocks. text maps that offset
 * back to a block and a position. picture asks for the file's permissions on its first call and
 * keeps the answer. sort reorders only the entries, so the blocks, and every offset into them,
 * stay as they are.
 */
#include "file_browser/file_listing.h"

#include "file_browser/directory_read.h"
#include "file_browser/list_order.h"

#include <algorithm>

namespace browser {

// Compared letter by letter as plain ASCII, which is the comparison without
// regard to case here: no other character folds to one of these letters.
bool hasProgramExtension(QStringView name) {
    // A name needs at least one character before the dot, so ".exe" alone (size 4) is no program.
    const qsizetype size = name.size();
    if (size <= 4 || name[size - 4] != QLatin1Char('.'))
        return false;
    quint32 extension = 0;
    for (qsizetype i = size - 3; i < size; ++i) {
        const char16_t c = name[i].unicode();
        // A character outside ASCII can match none of the four extensions.
        if (c >= 0x80)
            return false;
        // Packs the three lowered letters into the low 24 bits, e.g. "EXE" becomes 'e'<<16 |
        // 'x'<<8 | 'e', the same packing letters() gives.
        extension = extension << 8 | (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    constexpr auto letters = [](const char (&e)[4]) { return quint32(e[0]) << 16 | quint32(e[1]) << 8 | quint32(e[2]); };
    return extension == letters("exe") || extension == letters("com") || extension == letters("bat") ||
           extension == letters("pif");
}

EntryPicture filePicture(QStringView name, bool executable) {
    return hasProgramExtension(name) || executable ? EntryPicture::Program : EntryPicture::Document;
}

QStringView FileListing::text(qsizetype i) const {
    const Entry &entry = entries_[i];
    // Example: begin 32770 is block 1 (32770 / 32768), position 2 (32770 % 32768).
    return QStringView(blocks_[entry.begin / kBlockSize]).mid(entry.begin % kBlockSize, entry.length);
}

EntryPicture FileListing::picture(qsizetype i) {
    Entry &entry = entries_[i];
    if (entry.pictureByPermissions) {
        QString path = directory_;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += text(i);
        entry.picture = filePicture(text(i), isExecutableFile(path));
        // Cleared so the permissions are asked for only once per entry.
        entry.pictureByPermissions = false;
    }
    return entry.picture;
}

FileEntry FileListing::entry(qsizetype i) { return {text(i).toString(), picture(i)}; }

void FileListing::append(QStringView name, bool bracketed, EntryPicture picture, bool pictureByPermissions) {
    const qsizetype length = name.size() + (bracketed ? 2 : 0);
    // Example: a block holding 32700 characters cannot take a 70-character entry, so a new block
    // is started and reserved at full size.
    if (blocks_.isEmpty() || blocks_.constLast().size() + length > kBlockSize) {
        blocks_.append(QString());
        blocks_.last().reserve(kBlockSize);
    }
    QString &block = blocks_.last();
    const qsizetype at = block.size();
    block.resize(at + length);  // within the block's room: nothing moves
    QChar *out = block.data() + at;
    if (bracketed)
        *out++ = QLatin1Char('[');
    out = std::copy(name.begin(), name.end(), out);
    if (bracketed)
        *out = QLatin1Char(']');
    entries_.append({quint32((blocks_.size() - 1) * kBlockSize + at), quint16(length), picture, pictureByPermissions});
}

void FileListing::sort() { arrange(entries_, shownOrder(quint32(size()), [this](quint32 i) { return text(i); })); }

}  // namespace browser
