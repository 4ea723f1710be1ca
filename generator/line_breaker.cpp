/*
 * Counts and splits the displayed lines of one text line. lineCount first tries clearlyFits, a sum
 * of cached character advances, and runs the QTextLayout in pieces only when that sum cannot prove
 * the line fits. reset must run before lineCount, since clearlyFits reads the metrics and the
 * advance cache that reset builds.
 */
#include "generator/line_breaker.h"

#include <QTextLayout>
#include <algorithm>

void LineBreaker::reset(const QFont &font, const QTextOption &option) {
    font_ = font;
    option_ = option;
    metrics_.emplace(font_);
    // One slot per UTF-16 code unit below 0x800, filled lazily; -1 marks an advance not yet
    // measured.
    advance_.assign(0x800, -1.0f);
    // Room for kerning, hinting and a last glyph that reaches past its advance:
    // a line this close to the width gets the full layout instead.
    safety_ = 3.0 + std::max<qreal>(0, -metrics_->minRightBearing());
}

bool LineBreaker::clearlyFits(QStringView text, qreal width) {
    const qreal limit = width - safety_;
    qreal sum = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x800)
            return false;  // tabs, controls and other scripts take the full layout
        float &a = advance_[u];
        if (a < 0)
            a = static_cast<float>(metrics_->horizontalAdvance(c));
        sum += a;
        // A false result only means the sum came near the width, so the caller falls back to the
        // full layout.
        if (sum > limit)
            return false;
    }
    return true;
}

std::vector<std::pair<int, int>> LineBreaker::pieces(QStringView text, qreal width) const {
    std::vector<std::pair<int, int>> result;
    if (width <= 0 || text.isEmpty()) {
        result.emplace_back(0, static_cast<int>(text.size()));
        return result;
    }
    QTextLayout layout(text.toString(), font_);
    layout.setTextOption(option_);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        result.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // Keeps the promise of at least one piece when the layout made no line.
    if (result.empty())
        result.emplace_back(0, 0);
    return result;
}

int LineBreaker::lineCount(QStringView text, qreal width) {
    if (width <= 0 || text.isEmpty() || clearlyFits(text, width))
        return 1;
    return static_cast<int>(pieces(text, width).size());
}
