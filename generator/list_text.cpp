/*
 * Holds a list pane's text as one Ref per line. A Ref points either into the loaded buffer base_
 * or, once the line has been edited, into an owned_ string. counts_ keeps each line's
 * displayed-line count. displayTree_ sums these counts to map displayed indexes to lines, and the
 * lazily built offsetTree_ sums line lengths to map character offsets to positions. Every change
 * goes through edit (or undo and redo), which records commands and calls apply to update lines,
 * counts and both trees.
 */
#include "generator/list_text.h"

#include <algorithm>

void FenwickTree::add(int index, int delta) {
    const int n = size();
    for (int i = index + 1; i <= n; i += i & -i)
        tree_[size_t(i)] += delta;
}

// Sums the values at indexes 0 to end-1 through the 1-based tree_.
int FenwickTree::prefix(int end) const {
    int sum = 0;
    for (int i = end; i > 0; i -= i & -i)
        sum += tree_[size_t(i)];
    return sum;
}

// Gives the number of leading values whose sum stays at most k, which is the index of the value
// that holds position k. For values {2,1,3} and k=2, it returns 1, so displayed index 2 is the
// first line of entry 1.
int FenwickTree::find(int k) const {
    const int n = size();
    int pos = 0;
    int step = 1;
    while (step * 2 <= n)
        step *= 2;
    for (; step > 0; step /= 2) {
        const int next = pos + step;
        if (next <= n && tree_[size_t(next)] <= k) {
            pos = next;
            k -= tree_[size_t(next)];
        }
    }
    return pos;  // the values before pos sum to at most k, with pos's own included it exceeds k
}

// Loading an empty text leaves one empty line; lineCount() is never below 1 afterwards, which
// count and endPosition rely on.
ListText::ListText() {
    setPlainText(QString());
}

QTextOption ListText::textOption() const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// An unchanged font keeps every count and skips a full measuring pass.
void ListText::setFont(const QFont &font) {
    if (breaker_.ready() && font == breaker_.font())
        return;
    breaker_.reset(font, textOption());
    remeasureAll();
}

void ListText::setWrapWidth(qreal width) {
    if (width == width_)
        return;
    width_ = width;
    remeasureAll();
}

// Splits on '\n' without copying. "a\nb\n" gives refs (0,1), (2,1) and (4,0), so a final line
// break leaves an empty last line. chars_ counts the breaks too.
void ListText::setPlainText(const QString &text) {
    base_ = text;
    owned_.clear();
    freeOwned_.clear();
    refs_.clear();
    const QStringView all(base_);
    refs_.reserve(size_t(all.count(QLatin1Char('\n'))) + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            refs_.push_back({qint32(start), qint32(all.size() - start)});
            break;
        }
        refs_.push_back({qint32(start), qint32(end - start)});
        start = end + 1;
    }
    chars_ = int(base_.size());
    offsetTreeValid_ = false;
    ++revision_;
    clearUndo();
    remeasureAll();
}

// A length of kOwned marks an edited line, whose start is then an index into owned_.
QStringView ListText::lineText(int line) const {
    const Ref &r = refs_[size_t(line)];
    if (r.length == kOwned)
        return owned_[size_t(r.start)];
    return QStringView(base_).mid(r.start, r.length);
}

QString ListText::plainText() const {
    // Untouched since the load: the buffer is the text.
    if (owned_.empty() && chars_ == base_.size())
        return base_;
    QString text;
    text.reserve(chars_);
    for (int i = 0; i < lineCount(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += lineText(i);
    }
    return text;
}

// Reserves one extra character per line for the CR of each break.
QString ListText::crlfText() const {
    QString text;
    text.reserve(chars_ + lineCount());
    for (int i = 0; i < lineCount(); ++i) {
        if (i > 0)
            text += QLatin1String("\r\n");
        text += lineText(i);
    }
    return text;
}

// Comparing sizes first makes every text[at] below fall inside text, because chars_ includes the
// breaks.
bool ListText::plainTextEquals(QStringView text) const {
    if (text.size() != chars_)
        return false;
    qsizetype at = 0;
    for (int i = 0; i < lineCount(); ++i) {
        if (i > 0) {
            if (text[at] != QLatin1Char('\n'))
                return false;
            ++at;
        }
        const QStringView line = lineText(i);
        if (text.mid(at, line.size()) != line)
            return false;
        at += line.size();
    }
    return true;
}

// A line counted as one displayed line is returned whole, which saves a layout.
std::vector<std::pair<int, int>> ListText::pieces(int line) const {
    const QStringView view = lineText(line);
    if (width_ <= 0 || counts_[size_t(line)] == 1)
        return {{0, int(view.size())}};
    return breaker_.pieces(view, width_);
}

int ListText::measure(QStringView text) { return breaker_.lineCount(text, width_); }

// Falls back to a default QFont when setFont has not been called yet.
void ListText::remeasureAll() {
    if (!breaker_.ready())
        breaker_.reset(QFont(), textOption());
    counts_.resize(refs_.size());
    for (size_t i = 0; i < refs_.size(); ++i)
        counts_[i] = measure(lineText(int(i)));
    rebuildDisplayTree();
}

void ListText::rebuildDisplayTree() {
    displayTree_.build(lineCount(), [this](int i) { return counts_[size_t(i)]; });
    displayed_ = displayTree_.prefix(lineCount());
}

void ListText::ensureOffsetTree() const {
    if (offsetTreeValid_)
        return;
    offsetTree_.build(lineCount(), [this](int i) { return int(lineText(i).size()) + 1; });
    offsetTreeValid_ = true;
}

int ListText::count() const {
    // An empty last displayed line (after a final line break, or an empty pane)
    // is not an entry.
    return lineText(lineCount() - 1).isEmpty() ? displayed_ - 1 : displayed_;
}

// within is the displayed line's place inside its text line.
std::pair<int, int> ListText::locateDisplayed(int index) const {
    index = std::clamp(index, 0, displayed_ - 1);
    const int line = std::min(displayTree_.find(index), lineCount() - 1);
    return {line, index - displayTree_.prefix(line)};
}

QString ListText::line(int index) {
    if (index < 0 || index >= displayed_)
        return {};
    const auto [line, within] = locateDisplayed(index);
    const QStringView text = lineText(line);
    if (counts_[size_t(line)] == 1)
        return text.left(kMaxLineLength).toString();
    const auto all = pieces(line);
    if (within >= int(all.size()))
        return {};
    return text.mid(all[size_t(within)].first, std::min(all[size_t(within)].second, kMaxLineLength)).toString();
}

// Replaces only the displayed piece, including the blank that ends it when the line wraps there.
void ListText::replace(int index, const QString &text) {
    if (index < 0 || index >= displayed_)
        return;
    const auto [line, within] = locateDisplayed(index);
    const auto all = pieces(line);
    if (within >= int(all.size()))
        return;
    const auto [start, length] = all[size_t(within)];
    edit({line, start}, {line, start + length}, text);
}

int ListText::offsetOf(TextPos pos) const {
    pos = clamp(pos);
    ensureOffsetTree();
    return offsetTree_.prefix(pos.line) + pos.column;
}

// With lines "ab" and "c", offset 2 gives (0,2), the end of "ab", and offset 3 gives (1,0).
TextPos ListText::positionAt(int offset) const {
    offset = std::clamp(offset, 0, chars_);
    ensureOffsetTree();
    const int line = std::min(offsetTree_.find(offset), lineCount() - 1);
    return clamp({line, offset - offsetTree_.prefix(line)});
}

TextPos ListText::endPosition() const {
    return {lineCount() - 1, int(lineText(lineCount() - 1).size())};
}

TextPos ListText::clamp(TextPos pos) const {
    if (pos.line < 0)
        return {0, 0};
    if (pos.line >= lineCount())
        return endPosition();
    pos.column = std::clamp(pos.column, 0, int(lineText(pos.line).size()));
    return pos;
}

QString ListText::textBetween(TextPos from, TextPos to) const {
    from = clamp(from);
    to = clamp(to);
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return lineText(from.line).mid(from.column, to.column - from.column).toString();
    QString text = lineText(from.line).mid(from.column).toString();
    for (int i = from.line + 1; i < to.line; ++i) {
        text += QLatin1Char('\n');
        text += lineText(i);
    }
    text += QLatin1Char('\n');
    text += lineText(to.line).left(to.column);
    return text;
}

// Gives where the inserted text ends when it is put at from; inserting "x\nyz" at (2,5) ends at
// (3,2).
TextPos ListText::endOf(TextPos from, QStringView inserted) {
    const qsizetype lastBreak = inserted.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0)
        return {from.line, from.column + int(inserted.size())};
    return {from.line + int(inserted.count(QLatin1Char('\n'))), int(inserted.size() - lastBreak - 1)};
}

// Consecutive typing joins the last undo command when the group is open, nothing is removed, no
// line break is typed and the new text continues where the last insertion ended. Typing "a" at
// (0,0) and then "b" at (0,1) gives one command inserting "ab". Any edit empties the redo list.
TextPos ListText::edit(TextPos from, TextPos to, QStringView text, EditKind kind) {
    from = clamp(from);
    to = clamp(to);
    if (to < from)
        std::swap(from, to);
    if (from == to && text.isEmpty())
        return from;
    QString removed = textBetween(from, to);
    redo_.clear();
    const bool joins = kind == EditKind::Typing && groupOpen_ && !undo_.empty() && removed.isEmpty() &&
                       endOf(undo_.back().from, undo_.back().inserted) == from &&
                       !text.contains(QLatin1Char('\n'));
    if (joins)
        undo_.back().inserted += text;
    else
        undo_.push_back({from, std::move(removed), text.toString()});
    // Any edit of another kind closes the group, so the next keystroke starts a new command.
    groupOpen_ = kind == EditKind::Typing;
    return apply(from, to, text);
}

// Puts the removed text back over the span the command inserted, and returns the end of the
// restored text.
std::optional<TextPos> ListText::undo() {
    if (undo_.empty())
        return std::nullopt;
    Command command = std::move(undo_.back());
    undo_.pop_back();
    groupOpen_ = false;
    const TextPos end = apply(command.from, endOf(command.from, command.inserted), command.removed);
    redo_.push_back(std::move(command));
    return end;
}

std::optional<TextPos> ListText::redo() {
    if (redo_.empty())
        return std::nullopt;
    Command command = std::move(redo_.back());
    redo_.pop_back();
    groupOpen_ = false;
    const TextPos end = apply(command.from, endOf(command.from, command.removed), command.inserted);
    undo_.push_back(std::move(command));
    return end;
}

void ListText::clearUndo() {
    undo_.clear();
    redo_.clear();
    groupOpen_ = false;
}

// Reuses a slot freed by releaseLine before growing owned_.
int ListText::newOwned(QString text) {
    if (!freeOwned_.empty()) {
        const int slot = freeOwned_.back();
        freeOwned_.pop_back();
        owned_[size_t(slot)] = std::move(text);
        return slot;
    }
    owned_.push_back(std::move(text));
    return int(owned_.size()) - 1;
}

// Only empties the owned slot; the caller overwrites the Ref itself.
void ListText::releaseLine(int line) {
    Ref &r = refs_[size_t(line)];
    if (r.length == kOwned) {
        owned_[size_t(r.start)] = QString();
        freeOwned_.push_back(r.start);
    }
}

void ListText::setLine(int line, QString text) {
    Ref &r = refs_[size_t(line)];
    if (r.length == kOwned)
        owned_[size_t(r.start)] = std::move(text);
    else
        r = {newOwned(std::move(text)), kOwned};
}

// Records no undo; edit, undo and redo all change the text through here. oldChars is taken before
// the lines change so that chars_ stays the total length with breaks.
TextPos ListText::apply(TextPos from, TextPos to, QStringView text) {
    const int oldChars = int(textBetween(from, to).size());
    // head and tail are views into the current line storage. They must be copied into new strings
    // before setLine or releaseLine empties that storage.
    const QStringView head = lineText(from.line).left(from.column);
    const QStringView tail = lineText(to.line).mid(to.column);
    ++revision_;
    chars_ += int(text.size()) - oldChars;
    if (from.line == to.line && !text.contains(QLatin1Char('\n'))) {
        // Inside one line: one line measured again, the trees updated in place.
        QString joined;
        joined.reserve(head.size() + text.size() + tail.size());
        joined.append(head).append(text).append(tail);
        const int oldLength = int(lineText(from.line).size());
        const int n = measure(joined);
        setLine(from.line, std::move(joined));
        const int delta = n - counts_[size_t(from.line)];
        if (delta != 0) {
            counts_[size_t(from.line)] = n;
            displayTree_.add(from.line, delta);
            displayed_ += delta;
        }
        if (offsetTreeValid_)
            offsetTree_.add(from.line, int(text.size()) + int(head.size() + tail.size()) - oldLength);
        return {from.line, from.column + int(text.size())};
    }
    // The lines from.line to to.line become the pieces of head + text + tail.
    std::vector<QString> lines;
    // Splits the inserted text at its breaks. With head "ab", text "x\ny" and tail "cd", the
    // result is "abx" and "ycd".
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        lines.push_back(text.mid(start, end < 0 ? -1 : end - start).toString());
        if (end < 0)
            break;
        start = end + 1;
    }
    lines.front().prepend(head);
    // Taken before the tail is appended, so the column is the end of the inserted text:
    // (from.line+1, 1) in the example above.
    const TextPos result{from.line + int(lines.size()) - 1, int(lines.back().size())};
    lines.back().append(tail);
    for (int i = from.line; i <= to.line; ++i)
        releaseLine(i);
    const auto first = refs_.begin() + from.line;
    // Reuses up to keep existing slots, then erases the surplus old lines or inserts placeholders
    // for the extra new ones. Replacing 3 lines with 1 erases 2; replacing 1 line with 3 inserts
    // 2.
    const qsizetype keep = std::min<qsizetype>(qsizetype(lines.size()), to.line - from.line + 1);
    refs_.erase(first + keep, refs_.begin() + to.line + 1);
    counts_.erase(counts_.begin() + from.line + keep, counts_.begin() + to.line + 1);
    refs_.insert(refs_.begin() + from.line + keep, lines.size() - size_t(keep), Ref{0, 0});
    counts_.insert(counts_.begin() + from.line + keep, lines.size() - size_t(keep), 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line = from.line + int(i);
        counts_[size_t(line)] = measure(lines[i]);
        refs_[size_t(line)] = {newOwned(std::move(lines[i])), kOwned};
    }
    // Line indexes after the edit have shifted, so the display tree is rebuilt, and the offset
    // tree is rebuilt on its next use.
    rebuildDisplayTree();
    offsetTreeValid_ = false;
    return result;
}
