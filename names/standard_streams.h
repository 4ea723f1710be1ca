#pragma once
// The program's standard output and standard error as the command line uses
// them: UTF-8 bytes, written whole, with no line ends changed; a console shows
// them as the text they are, whatever its code page (standard_streams_<system>.cpp).
#include <QByteArrayView>
#include <QString>

namespace stdstreams {

struct WriteResult {
    enum class Outcome { Written, ReaderGone, Failed };
    Outcome outcome = Outcome::Written;
    QString reason;  // for Failed: the system's words for it
};

// Writes all the bytes to standard output. A reader that has closed its end
// of the pipe gives ReaderGone (on Linux SIGPIPE must be ignored for that).
WriteResult writeOutput(QByteArrayView utf8);

// Writes the bytes to standard error, as far as it goes.
void writeError(QByteArrayView utf8);

}  // namespace stdstreams
