#pragma once
// The two faces the windows are designed for and the free fonts that stand in
// for them: "Arial" is Liberation Sans (same metrics); "MS Sans Serif", a small
// sans-serif screen font, is Liberation Sans as well, at the design's pixel
// heights. Sizes are character heights in pixels.
#include <QFont>

namespace fonts {

inline QFont arial(int pixelHeight, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

inline QFont msSansSerif(int pixelHeight = 11, bool bold = false, bool strikeOut = false) {
    QFont f = arial(pixelHeight, bold);
    f.setStrikeOut(strikeOut);
    return f;
}

}  // namespace fonts
