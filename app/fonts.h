#pragma once
// The two faces the windows are designed for, "Arial" and "MS Sans Serif", as
// fonts of a given size. Sizes are character heights in pixels. Which face
// draws each on this system is in font_faces_<system>.cpp.
#include "app/font_faces.h"

#include <QFont>

namespace fonts {

inline QFont designedFont(const Face &face, int pixelHeight, bool bold) {
    QFont f(face.family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    // Set, not left to inherit: a control in a window whose font is another
    // face's stand-in would otherwise take on its width.
    f.setStretch(face.stretch);
    return f;
}

inline QFont arial(int pixelHeight, bool bold = false) { return designedFont(arialFace(), pixelHeight, bold); }

inline QFont msSansSerif(int pixelHeight = 11, bool bold = false, bool strikeOut = false) {
    QFont f = designedFont(msSansSerifFace(), pixelHeight, bold);
    f.setStrikeOut(strikeOut);
    return f;
}

}  // namespace fonts
