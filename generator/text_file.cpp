// Reading a text file for a pane: the file's bytes (read the system's way, in
// text_file_<system>.cpp), decoded and held against the pane's capacity.
#include "generator/text_file.h"

#include "app/failure.h"

namespace textfile {

DecodedText readTextFile(const QString &name, qsizetype capacity) {
    DecodedText text = textcodec::decodeFileBytes(readFileBytes(name, capacity));
    // Each line break of the pane takes two characters (CR LF); a text of at
    // most half the capacity fits whatever it holds, uncounted.
    if (text.text.size() > capacity / 2 && text.text.size() + text.text.count(QLatin1Char('\n')) > capacity)
        throw Failure::paneCapacity();
    return text;
}

}  // namespace textfile
