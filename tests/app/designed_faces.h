#pragma once
// Whether this system has the faces the windows are designed in (on Linux,
// their stand-ins), so that texts can be measured against the designed
// widths. The offscreen platform on Windows knows only the font files it is
// handed, none of them "Arial" or "MS Sans Serif": a measuring test skips.
#include "app/fonts.h"

#include <QFontInfo>
#include <QTest>

inline bool designedFacesInstalled() {
    for (const QFont &font : {fonts::arial(11), fonts::msSansSerif()})
        if (QFontInfo(font).family() != font.family())
            return false;
    return true;
}

#define SKIP_WITHOUT_DESIGNED_FACES()                                                     \
    do {                                                                                  \
        if (!designedFacesInstalled())                                                    \
            QSKIP("the designed faces are not installed here: texts cannot be measured"); \
    } while (false)
