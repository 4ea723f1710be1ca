#pragma once
// The program's texts are written in UTF-8 in its sources.
#include <QString>

// A text of the sources as the program shows it.
inline QString u8(const char *text) { return QString::fromUtf8(text); }
