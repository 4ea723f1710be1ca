#pragma once
// The line model of a wrapping text pane: Count(), Line(i), Replace(i, text) and
// Text() on *displayed* lines, that is the pieces of text between two line
// breaks or between a line break and a wrap point, exactly as the pane shows
// them.
//
// The model works on the pane's QTextDocument. Each block (one line of the
// text) stores its number of displayed lines in the document's block map
// (QTextBlock::setLineCount), so Count() is a lookup and Line(i) finds its block
// in O(log n). Blocks are measured again only after they change or the wrap
// width does; the count itself is kept until the next change, so counting an
// unchanged document costs the same few instructions at any length.
#include "generator/line_breaker.h"
#include "generator/line_source.h"

#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QString>
#include <QTextBlock>
#include <optional>
#include <vector>

class QTextDocument;

class LineModel : public QObject, public LineSource {
    Q_OBJECT
public:
    // At most this many characters are returned by line().
    static constexpr int kMaxLineLength = 4096;

    explicit LineModel(QTextDocument *document, QObject *parent = nullptr);

    QTextDocument *document() const { return doc_; }

    // Width available to a displayed line, in pixels; 0 or less: no wrapping.
    void setWrapWidth(qreal width);
    qreal wrapWidth() const { return width_; }
    // Measure every block again (after the document's font or text option changed).
    void invalidateAll();

    int count();
    QString line(int index) override;
    void replace(int index, const QString &text);

    // The whole text with '\n' between lines (the pane's content with each CR LF
    // as one '\n'); Text() of a pane is this with CR LF.
    QString plainText() const;
    QString crlfText() const;
    bool plainTextEquals(const QString &text) const;
    void setPlainText(const QString &text);

    int displayedLineCount();  // every displayed line, the empty last one included

private:
    void onContentsChange(int position, int removed, int added);
    void measureDirty();
    void measureRange(QTextBlock from, const QTextBlock &to);
    int measureBlock(const QTextBlock &block);
    void measureAll();
    void resetMetrics();
    // Start and length of each displayed line of a block.
    std::vector<std::pair<int, int>> breakBlock(const QTextBlock &block);

    QTextDocument *doc_;
    qreal width_ = 0;
    bool allDirty_ = true;
    int dirtyFrom_ = -1;  // character range changed since the last measure
    int dirtyTo_ = -1;
    int count_ = -1;  // the last count taken; holds while nothing is left to measure
    LineBreaker breaker_;
};
