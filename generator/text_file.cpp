// Reading a text file for a pane: the file's bytes (read the system's way, in
// text_file_<system>.cpp), decoded and held against the pane's capacity.
#include "generator/text_file.h"

#include "app/failure.h"
#include "generator/file_to_end.h"

namespace textfile {

DecodedText readTextFile(const QString &name, qsizetype capacity) {
    DecodedText text = textcodec::decodeFileBytes(readFileBytes(name, capacity));
    // Each line break of the pane takes two characters (CR LF); a text of at
    // most half the capacity fits whatever it holds, uncounted.
    if (text.text.size() > capacity / 2 && text.text.size() + text.text.count(QLatin1Char('\n')) > capacity)
        throw Failure::paneCapacity();
    return text;
}

QByteArray readToEnd(quint64 size, qsizetype capacity, const QString &name,
                     const std::function<qint64(char *p, qsizetype n)> &readSome) {
    // Each character takes at most four bytes, so a larger file cannot fit.
    if (size / 4 > quint64(capacity))
        throw Failure::paneCapacity();
    QByteArray bytes;
    bytes.resize(qsizetype(size));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() + 65536);  // the file grew meanwhile
        const qint64 n = readSome(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            throw Failure::cannotOpen(name);
        if (n == 0)
            break;
        got += n;
        if (got / 4 > capacity)
            throw Failure::paneCapacity();
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace textfile
