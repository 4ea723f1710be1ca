// Windows has both designed faces: "Arial" and "MS Sans Serif" are asked for
// by name and drawn as the system draws them.
#include "app/font_faces.h"

namespace fonts {

Face arialFace() { return {QStringLiteral("Arial"), 100}; }

Face msSansSerifFace() { return {QStringLiteral("MS Sans Serif"), 100}; }

}  // namespace fonts
