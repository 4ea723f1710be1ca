#pragma once
// How a pane breaks one line of its text into displayed lines: Qt's own text
// layout at the pane's width (the breaks an ordinary text box makes), with a
// quick sum of character advances that spares the layout for lines that
// clearly fit. Both the list panes and the result panes measure through it.
#include <QFont>
#include <QFontMetricsF>
#include <QStringView>
#include <QTextOption>
#include <optional>
#include <utility>
#include <vector>

class LineBreaker {
public:
    // Takes the font and text option lines are laid out with; forgets what
    // was measured with the old ones.
    void reset(const QFont &font, const QTextOption &option);
    bool ready() const { return metrics_.has_value(); }
    const QFont &font() const { return font_; }

    // The number of displayed lines of one line of text; 1 for an empty text
    // or when width <= 0 (no wrapping).
    int lineCount(QStringView text, qreal width);
    // Start and length of each displayed line (a break's blank belongs to the
    // line it ends); one empty piece for an empty text.
    std::vector<std::pair<int, int>> pieces(QStringView text, qreal width) const;

private:
    bool clearlyFits(QStringView text, qreal width);

    QFont font_;
    QTextOption option_;
    std::optional<QFontMetricsF> metrics_;
    std::vector<float> advance_;  // advance of each character below 0x800; <0: not yet known
    qreal safety_ = 0;
};
