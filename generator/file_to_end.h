#pragma once
// Reading an open file whole, piece by piece: what both systems' readFileBytes
// do once they have the file open.
#include <QByteArray>
#include <QString>
#include <functional>

namespace textfile {

// Reads an open file that held size bytes when it was opened, to its end (it
// may have grown meanwhile). readSome reads at most n bytes into p and gives
// how many it read, 0 at the end and -1 when the read failed. Throws
// Failure::cannotOpen(name) when a read fails, and Failure::paneCapacity()
// when the file holds more than four bytes for each character of capacity.
QByteArray readToEnd(quint64 size, qsizetype capacity, const QString &name,
                     const std::function<qint64(char *p, qsizetype n)> &readSome);

}  // namespace textfile
