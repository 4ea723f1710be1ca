#pragma once
// The promises of a displayed-line model, checked against Qt's own layout of
// every line: the displayed lines are those Qt makes, Count() leaves out an
// empty last line only, Line(i) past the entries is empty, and neither Count()
// nor Line() changes the text.
#include "fuzz_support.h"

template <class Model>
void checkDisplayedLines(Model &model, const QFont &font, const QTextOption &option, qreal width,
                         const QString &expectedText, const char *after) {
    using fuzzing::check;
    using fuzzing::shown;
    const QString text = model.plainText();
    check(text == expectedText, after, QStringLiteral("text %1\nexpected %2").arg(shown(text), shown(expectedText)));

    const int count = model.count();
    const int displayed = model.displayedLineCount();
    const std::vector<fuzzing::Piece> pieces = fuzzing::layoutPieces(text, font, option, width);
    const QString where = QStringLiteral("width %1, text %2").arg(width).arg(shown(text));
    check(displayed == static_cast<int>(pieces.size()), "displayed lines are those Qt lays out",
          QStringLiteral("%1: model %2, Qt %3").arg(where).arg(displayed).arg(pieces.size()));
    const bool lastEmpty = text.isEmpty() || text.endsWith(QLatin1Char('\n'));
    check(count == displayed - (lastEmpty ? 1 : 0), "Count() leaves out an empty last line only",
          QStringLiteral("%1: count %2 of %3 lines").arg(where).arg(count).arg(displayed));
    for (int i = 0; i < displayed; ++i) {
        const QString line = model.line(i);
        check(line == pieces[size_t(i)].text, "Line(i) is displayed line i",
              QStringLiteral("%1: line %2 is %3, Qt shows %4").arg(where).arg(i).arg(shown(line), shown(pieces[size_t(i)].text)));
    }
    for (int i : {count, count + 1, displayed, displayed + 7, -1})
        check(model.line(i).isEmpty(), "Line(i) past the entries is empty",
              QStringLiteral("%1: line %2 of count %3").arg(where).arg(i).arg(count));
    check(model.plainText() == text, "Count() and Line() leave the text alone", where);
}

// The text after Replace(index, replacement): displayed line index, as Qt
// lays it out, replaced; the same text when there is no such line.
inline QString afterReplace(const QString &text, const QFont &font, const QTextOption &option, qreal width,
                            int index, const QString &replacement) {
    const std::vector<fuzzing::Piece> pieces = fuzzing::layoutPieces(text, font, option, width);
    if (index < 0 || index >= static_cast<int>(pieces.size()))
        return text;
    const fuzzing::Piece &piece = pieces[size_t(index)];
    return text.left(piece.start) + replacement + text.mid(piece.start + piece.text.size());
}
