#pragma once
// What the fuzz targets share: a headless Gui application for fonts and text
// documents, and a way to stop on a broken property with the evidence.
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextOption>
#include <optional>
#include <vector>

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

// Text for the line models: bytes below 0x80 are those characters (CR becomes
// LF, zero a blank: a pane holds neither), 0xFE a character outside the basic
// plane, and other high bytes characters that make line breaking hard. Line
// breaks are dropped unless kept.
QString paneText(QByteArrayView bytes, bool keepBreaks);

// A line-model input: its first byte is the wrap width in pixels (0: no
// wrapping), its second picks the font's pixel size (6 to 29) and, with its top
// bit, bold; then come the starting text and, after each 0xFF byte, one
// operation. parts[0] is the text's bytes, parts[1...] the operations.
struct LineInput {
    qreal width;
    QFont font;
    QString initial;  // paneText of parts[0], breaks kept
    QList<QByteArrayView> parts;
};
// Empty when the input is too short for the two bytes, or its text or number
// of operations goes past the limits.
std::optional<LineInput> lineInput(QByteArrayView input, qsizetype maxText, int maxOperations);

// One displayed line: where it starts in the whole text ('\n' between lines)
// and its characters.
struct Piece {
    qsizetype start;
    QString text;
};

// The displayed lines of a text as Qt lays out each of its lines on its own at
// the given width (0 or less: one displayed line per line).
std::vector<Piece> layoutPieces(const QString &text, const QFont &font, const QTextOption &option, qreal width);

}  // namespace fuzzing
