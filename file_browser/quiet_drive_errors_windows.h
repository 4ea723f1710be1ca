#pragma once
// While one of these lives, a drive without its medium (an empty card reader,
// an optical drive without a disc) makes the calls of this thread fail with
// an error code instead of asking the user to insert a disk.
#include <windows.h>

namespace browser {

class QuietDriveErrors {
public:
    QuietDriveErrors() { ::SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_); }
    ~QuietDriveErrors() { ::SetThreadErrorMode(previous_, nullptr); }
    QuietDriveErrors(const QuietDriveErrors &) = delete;
    QuietDriveErrors &operator=(const QuietDriveErrors &) = delete;

private:
    DWORD previous_ = 0;
};

}  // namespace browser
