#pragma once
// What the fuzz targets share: a headless Gui application for fonts and text
// documents, and a way to stop on a broken property with the evidence.
#include <QByteArray>
#include <QString>

namespace fuzzing {

// Creates the one QGuiApplication of the process on the offscreen platform.
void startGuiApplication();

// Prints what went wrong and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char *property, const QString &detail);

inline void check(bool holds, const char *property, const QString &detail = QString()) {
    if (!holds)
        fail(property, detail);
}

// A readable form of bytes or text for those messages.
QString shown(QByteArrayView bytes);
QString shown(QStringView text);

}  // namespace fuzzing
