#pragma once
// The desktop colours the windows are painted in, by their roles.
#include <QColor>

namespace syscolors {
inline const QColor kGrayText{128, 128, 128};       // main window background
inline const QColor kButtonFace{212, 208, 200};     // dialogs and secondary windows
inline const QColor kMenu{212, 208, 200};           // tool band, repair marks' background
inline const QColor kScrollBar{200, 200, 200};      // result panel
inline const QColor kButtonText{0, 0, 0};           // frames behind the lists
inline const QColor kActiveCaption{10, 36, 106};    // accent strip under the tool band
inline const QColor kWindow{255, 255, 255};         // text panes
inline const QColor kWindowText{0, 0, 0};
}  // namespace syscolors
