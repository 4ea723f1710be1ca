// Standard output and error on Linux: the bytes as they are, on file
// descriptors 1 and 2.
#include "names/standard_streams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace stdstreams {

WriteResult writeOutput(QByteArrayView utf8) {
    qsizetype done = 0;
    while (done < utf8.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, utf8.data() + done, size_t(utf8.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (errno == EPIPE)
                return {WriteResult::Outcome::ReaderGone, {}};
            return {WriteResult::Outcome::Failed, QString::fromLocal8Bit(std::strerror(errno))};
        }
        done += n;
    }
    return {};
}

void writeError(QByteArrayView utf8) { (void)!::write(STDERR_FILENO, utf8.data(), size_t(utf8.size())); }

}  // namespace stdstreams
