#pragma once
// The client area of a dialog or secondary window: the desktop's button face,
// with window text on it.
#include "app/system_colors.h"

#include <QPalette>
#include <QWidget>

namespace syscolors {
inline void paintDialogFace(QWidget *client) {
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, kButtonFace);
    palette.setColor(QPalette::WindowText, kWindowText);
    client->setPalette(palette);
}
}  // namespace syscolors
