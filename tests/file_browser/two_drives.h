#pragma once
// Two drives for a test of choosing drives in the file browser: the drive of a
// scratch folder and another, each with a directory of the test's own
// (two_drives_<system>.cpp).
#include "file_browser/volumes.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

struct TwoDrives {
    QList<browser::Volume> volumes;  // the drive selector's lines: the home drive, then the other
    QString home;                    // a new directory on the first drive
    QString other;                   // a new directory on the second drive, the one it is entered at
    std::shared_ptr<QTemporaryDir> keep;  // what holds the second directory, when it lies outside the scratch folder
};

// None when the system has no second drive to use.
std::optional<TwoDrives> twoDrives(const QString &scratch);
