#pragma once
// The two forms of a tutorial's text.
//
// Body form: the stored lines, each followed by CR LF, the last one included.
// A stored line may itself hold a lone line feed or a lone carriage return;
// those belong to the line and break nothing.
//
// View form: what the body view's document holds. A CR LF of the body is a
// block break ('\n' when the text is set, U+2029 in the document's raw text);
// a lone LF or CR inside a line is held as a private-use character so that the
// document keeps it inside the line instead of starting a new block.
#include <QString>

namespace bodytext {

inline constexpr char16_t kLoneLineFeed = 0xE00A;
inline constexpr char16_t kLoneCarriageReturn = 0xE00D;

// The text to give the view (QPlainTextEdit::setPlainText) for a body.
QString toView(const QString &body);

// The body form of a view's text. Accepts '\n' (setPlainText's form) as well as
// the document's raw separators U+2029 and U+2028 as line breaks; each becomes
// CR LF, and the private-use stand-ins become their LF and CR again.
QString fromView(const QString &viewText);

// A view's raw document text (QTextDocument::toRawText) in the form toView()
// gives, so the two compare directly: block separators become '\n', every
// other character is kept as it is (a no-break space stays one).
QString normalizeRaw(const QString &rawText);

}  // namespace bodytext
