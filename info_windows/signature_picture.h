#pragma once
// The signature picture shown on the Version and Support windows: a JPEG
// built into the program and decoded with libjpeg.
#include <QByteArray>
#include <QImage>

namespace signature {

// Decodes JPEG bytes at full size to 24-bit RGB (QImage::Format_RGB888).
// Anything libjpeg cannot read completely (garbage, truncated or damaged
// data) gives a null image; libjpeg never ends the process and prints nothing.
QImage decodeJpeg(const QByteArray &bytes);

// The built-in picture's file bytes, as stored in the program.
QByteArray embeddedBytes();

// The built-in picture, decoded once on first use. Null if it cannot be decoded.
const QImage &picture();

}  // namespace signature
