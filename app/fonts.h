#pragma once
// The two faces the windows are designed for and the free fonts that stand in
// for them. Sizes are character heights in pixels.
//
// "Arial" is Liberation Sans: the same metrics ("Tutorials" in bold at 24
// pixels is 100 pixels wide with its kerning, 101 without; 102 designed).
//
// "MS Sans Serif", a small screen face, is narrower than Arial at the same
// height: at 11 pixels "This tutorial was made by:" is 122 pixels wide in it
// and 128 in Liberation Sans, so the tutorial credit ran into its caption and
// other texts reached into the frames beside them. It is Liberation Sans drawn
// 95 % as wide. Measured at 11 pixels against the designed widths, that gives
// 121 for the caption above (122 designed), 115 for "Nombre de mots utilisés:"
// (114) and 151 for "Snowboarding Minigame & More" (152); 96 % would be one
// pixel closer on average, but at a scale factor of 2 the frame over the second
// "Nombre de mots utilisés:" would then reach into the "s" before the colon.
// The free bitmap replacement of "MS Sans Serif" (Debian's fonts-wine) has the
// designed widths but only at this one size, with no bold, and stays at that
// size on a display that scales the windows, so it cannot serve.
#include <QFont>

namespace fonts {

inline QFont arial(int pixelHeight, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    // Set, not left to inherit: a control in a window whose font is the
    // narrowed face below would otherwise take on its width.
    f.setStretch(QFont::Unstretched);
    return f;
}

// Width of the "MS Sans Serif" substitute, in percent of Liberation Sans.
inline constexpr int kMsSansSerifStretch = 95;

inline QFont msSansSerif(int pixelHeight = 11, bool bold = false, bool strikeOut = false) {
    QFont f = arial(pixelHeight, bold);
    f.setStretch(kMsSansSerifStretch);
    f.setStrikeOut(strikeOut);
    return f;
}

}  // namespace fonts
