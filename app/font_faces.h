#pragma once
// The faces that draw the two fonts the windows are designed for: the fonts
// themselves where the system has them, measured stand-ins where it does not.
#include <QString>

namespace fonts {

struct Face {
    QString family;
    int stretch;  // width in percent of the family's own (100: as it comes)
};

// The face that draws "Arial".
Face arialFace();
// The face that draws "MS Sans Serif".
Face msSansSerifFace();

}  // namespace fonts
