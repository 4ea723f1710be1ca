// The user's data folder on Linux, by the desktop's base directory rules.
#include "app/user_data_folder.h"

#include <QDir>

namespace userdata {

QString folder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/vexotool");
}

}  // namespace userdata
