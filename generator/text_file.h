#pragma once
// Reading and writing whole text files, the way every pane of the program does.
#include "generator/text_codec.h"

#include <QByteArray>
#include <QString>

namespace textfile {

// The most characters a text pane takes. A million-entry list of a dozen
// characters an entry (about 14 million characters with its line breaks) loads
// in a few seconds and under a gigabyte; 32 Mi characters keeps a pane
// responsive on a machine with 8 GB of memory. Larger files are refused with the
// capacity failure before they are decoded.
inline constexpr qsizetype kPaneCapacity = 32 * 1024 * 1024;

// Reads the named file whole. The name is used exactly as given; a relative name
// is resolved against the process's current directory. Anything that is not a
// regular file (a directory, a FIFO, a device) fails at once, without blocking.
// Where the system lets a reader keep writers out (Windows), other programs may
// read the file meanwhile but not write it, and a file another program holds
// open for writing cannot be read. Throws Failure::cannotOpen(name) or
// Failure::paneCapacity().
DecodedText readTextFile(const QString &name, qsizetype capacity = kPaneCapacity);

// The named file's bytes, undecoded, read with the same rules and failures as
// readTextFile (a file of more than four bytes a character of capacity fails
// with the capacity failure). For files whose own format must be checked
// before their text is trusted.
QByteArray readFileBytes(const QString &name, qsizetype capacity = kPaneCapacity);

// Writes bytes to the named file without ever destroying the old one: the bytes
// go to a new file in the same directory, which then takes the old file's place
// in one step. On any failure the old file is unchanged and no stray file stays.
// What the system keeps about an existing file besides its bytes is kept (its
// permission bits; on Windows its attributes and access rights); a symbolic
// link is followed and the file it points to is replaced. A read-only file, or
// one another program holds open (Windows), is refused before anything is
// written. Throws Failure::cannotCreate(name) or Failure::writeFailed().
void writeFileSafely(const QString &name, QByteArrayView bytes);

}  // namespace textfile
