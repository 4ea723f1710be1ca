// Linux has neither designed face; Liberation Sans stands in for both.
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
#include "app/font_faces.h"

namespace fonts {

Face arialFace() { return {QStringLiteral("Liberation Sans"), 100}; }

Face msSansSerifFace() { return {QStringLiteral("Liberation Sans"), 95}; }

}  // namespace fonts
