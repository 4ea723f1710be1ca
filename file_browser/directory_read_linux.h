#pragma once
// The kind of one entry of a directory read on Linux (POSIX calls).
#include "file_browser/directory_read.h"

#include <optional>

namespace browser {

// The entry's kind from the type the read gave for it (a dirent's d_type),
// asking the system (fstatat in the open directory) only for a link, whose
// target decides, and for an entry whose type the read left unknown. None for
// an entry the lists leave out: a device, socket or pipe, a link to one, or an
// entry the system no longer finds or will not describe.
std::optional<EntryKind> entryKind(int directoryFd, const char *name, unsigned char type);

}  // namespace browser
