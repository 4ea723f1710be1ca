#pragma once
// The text of a list pane and its displayed lines, kept without any text
// document so that a list of a million entries loads in a fraction of a second.
//
// Storage: the text as loaded stays in one buffer, and each line is a slice of
// it until the user edits that line, which then gets a string of its own. Each
// line also keeps its number of displayed lines (how many pieces it wraps into
// at the wrap width and font); a Fenwick tree over these numbers finds the line
// that holds displayed line i in O(log n), and the total is kept, so Count() is
// a lookup. An edit inside one line measures that line again and costs
// O(line length + log n); an edit that adds or removes lines also re-sums the
// trees, which is linear but only a few instructions a line.
//
// Displayed lines are exactly those a wrapping QPlainTextEdit of the same width
// and font shows (QTextOption::WrapAtWordBoundaryOrAnywhere): a line whose
// characters clearly fit is one displayed line; anything else is broken by a
// QTextLayout. A displayed line includes the blank at its wrap point.
#include "generator/line_breaker.h"
#include "generator/line_source.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTextOption>
#include <compare>
#include <optional>
#include <utility>
#include <vector>

// A place in the text: a line (between two '\n') and a column inside it.
struct TextPos {
    int line = 0;
    int column = 0;
    auto operator<=>(const TextPos &) const = default;
};

// Sums over an array of counts, with point updates and "which index holds the
// k-th unit" in O(log n).
class FenwickTree {
public:
    template <class Value>
    void build(int n, Value valueAt) {
        tree_.assign(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i) {
            tree_[size_t(i)] += valueAt(i - 1);
            const int parent = i + (i & -i);
            if (parent <= n)
                tree_[size_t(parent)] += tree_[size_t(i)];
        }
    }
    void add(int index, int delta);
    int prefix(int end) const;  // sum of the values before index end
    // The index whose range of units holds unit k (0-based): prefix(i) <= k < prefix(i + 1).
    int find(int k) const;
    int size() const { return int(tree_.size()) - 1; }

private:
    std::vector<int> tree_{0};
};

class ListText : public LineSource {
public:
    static constexpr int kMaxLineLength = 4096;

    ListText();

    // Measuring: the pane's font and wrap width (0 or less: no wrapping).
    void setFont(const QFont &font);
    const QFont &font() const { return breaker_.font(); }
    void setWrapWidth(qreal width);
    qreal wrapWidth() const { return width_; }
    QTextOption textOption() const;

    // The whole text; lines separated by '\n'. Setting it clears the undo history.
    void setPlainText(const QString &text);
    QString plainText() const;
    QString crlfText() const;
    bool plainTextEquals(QStringView text) const;
    int characterCount() const { return chars_; }  // the size of plainText()

    // Lines between two '\n' (there is always at least one).
    int lineCount() const { return int(refs_.size()); }
    QStringView lineText(int line) const;

    // Displayed lines.
    int displayedLineCount() const { return displayed_; }  // the empty last one included
    int count() const;
    QString line(int index) override;
    void replace(int index, const QString &text);
    int displayedLinesOf(int line) const { return counts_[size_t(line)]; }
    int firstDisplayedLine(int line) const { return displayTree_.prefix(line); }
    // The line holding displayed line index, and which of its pieces that is.
    std::pair<int, int> locateDisplayed(int index) const;
    // Start and length of each displayed piece of a line.
    std::vector<std::pair<int, int>> pieces(int line) const;

    // Character offsets in plainText().
    int offsetOf(TextPos pos) const;
    TextPos positionAt(int offset) const;
    TextPos endPosition() const;
    TextPos clamp(TextPos pos) const;
    QString textBetween(TextPos from, TextPos to) const;

    // Replaces the text between two places by text ('\n' starts a new line) and
    // returns the place right after the new text. Recorded for undo; a typed
    // character joins the typing right before it into one undo step.
    enum class EditKind { Typing, Other };
    TextPos edit(TextPos from, TextPos to, QStringView text, EditKind kind = EditKind::Other);
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Each returns the caret after the step: at the end of what it put back.
    std::optional<TextPos> undo();
    std::optional<TextPos> redo();
    void clearUndo();
    void closeTypingGroup() { groupOpen_ = false; }

    // Rises by one with every change of the text.
    quint64 revision() const { return revision_; }

private:
    struct Ref {
        qint32 start;   // in base_; or, for an edited line, its index in owned_
        qint32 length;  // in base_; kOwned for an edited line
    };
    static constexpr qint32 kOwned = -1;
    struct Command {
        TextPos from;
        QString removed;
        QString inserted;
    };

    TextPos apply(TextPos from, TextPos to, QStringView text);
    void setLine(int line, QString text);
    int newOwned(QString text);
    void releaseLine(int line);
    int measure(QStringView text);
    void remeasureAll();
    void rebuildDisplayTree();
    void ensureOffsetTree() const;
    static TextPos endOf(TextPos from, QStringView inserted);

    QString base_;
    std::vector<Ref> refs_;
    std::vector<QString> owned_;
    std::vector<int> freeOwned_;
    std::vector<int> counts_;
    FenwickTree displayTree_;
    mutable FenwickTree offsetTree_;  // line length + 1 per line, built when first asked for
    mutable bool offsetTreeValid_ = false;
    int displayed_ = 1;
    int chars_ = 0;
    quint64 revision_ = 0;

    LineBreaker breaker_;
    qreal width_ = 0;

    std::vector<Command> undo_, redo_;
    bool groupOpen_ = false;
};
