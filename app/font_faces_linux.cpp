// Liberation Sans has Arial's widths; 95 % of them match the narrower "MS Sans Serif" (README, Fonts).
#include "app/font_faces.h"

namespace fonts {

Face arialFace() { return {QStringLiteral("Liberation Sans"), 100}; }

Face msSansSerifFace() { return {QStringLiteral("Liberation Sans"), 95}; }

}  // namespace fonts
