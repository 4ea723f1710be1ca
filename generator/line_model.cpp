#include "generator/line_model.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// A document reports its changes only while it has a layout. A document that no
// widget shows gets this one, which lays out nothing: the model measures lines
// itself.
class CountingOnlyLayout : public QAbstractTextDocumentLayout {
public:
    explicit CountingOnlyLayout(QTextDocument *doc) : QAbstractTextDocumentLayout(doc) {}
    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

}  // namespace

LineModel::LineModel(QTextDocument *document, QObject *parent) : QObject(parent), doc_(document) {
    if (!doc_->findChild<QAbstractTextDocumentLayout *>(QString(), Qt::FindDirectChildrenOnly))
        doc_->setDocumentLayout(new CountingOnlyLayout(doc_));
    connect(doc_, &QTextDocument::contentsChange, this, &LineModel::onContentsChange);
}

void LineModel::setWrapWidth(qreal width) {
    if (width == width_)
        return;
    width_ = width;
    invalidateAll();
}

void LineModel::invalidateAll() {
    allDirty_ = true;
    count_ = -1;
    dirtyFrom_ = dirtyTo_ = -1;
}

void LineModel::onContentsChange(int position, int removed, int added) {
    count_ = -1;  // measuring for Line or Replace must not leave an old count behind
    if (allDirty_)
        return;
    // Keep one range of changed characters; an earlier range shifts with the edit.
    const int end = position + added;
    if (dirtyFrom_ < 0) {
        dirtyFrom_ = position;
        dirtyTo_ = end;
        return;
    }
    if (dirtyTo_ > position)
        dirtyTo_ = std::max(position, dirtyTo_ + added - removed);
    dirtyFrom_ = std::min(dirtyFrom_, position);
    dirtyTo_ = std::max(dirtyTo_, end);
}

void LineModel::resetMetrics() { breaker_.reset(doc_->defaultFont(), doc_->defaultTextOption()); }

void LineModel::measureDirty() {
    if (allDirty_) {
        allDirty_ = false;
        dirtyFrom_ = dirtyTo_ = -1;
        resetMetrics();
        measureAll();
        return;
    }
    if (dirtyFrom_ < 0)
        return;
    const int last = doc_->characterCount() - 1;
    const QTextBlock from = doc_->findBlock(std::clamp(dirtyFrom_, 0, last));
    const QTextBlock to = doc_->findBlock(std::clamp(dirtyTo_, 0, last));
    dirtyFrom_ = dirtyTo_ = -1;
    measureRange(from.isValid() ? from : doc_->begin(), to.isValid() ? to : doc_->lastBlock());
}

void LineModel::measureAll() {
    // One pass over the raw text beside the blocks: asking each block for its
    // text would copy a million small strings for a million-entry list.
    const QString raw = doc_->toRawText();
    const QChar *p = raw.constData();
    const QChar *end = p + raw.size();
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        const QChar *lineEnd = std::find(p, end, QChar(QChar::ParagraphSeparator));
        const int n = breaker_.lineCount(QStringView(p, lineEnd), width_);
        if (block.lineCount() != n)
            block.setLineCount(n);
        p = lineEnd == end ? end : lineEnd + 1;
    }
}

void LineModel::measureRange(QTextBlock block, const QTextBlock &to) {
    // Walks from block to block: asking for block numbers would search the
    // document's block tree each time.
    for (; block.isValid(); block = block.next()) {
        const int n = measureBlock(block);
        if (block.lineCount() != n)
            block.setLineCount(n);
        if (block == to)
            break;
    }
}

std::vector<std::pair<int, int>> LineModel::breakBlock(const QTextBlock &block) {
    return breaker_.pieces(block.text(), width_);
}

int LineModel::measureBlock(const QTextBlock &block) { return breaker_.lineCount(block.text(), width_); }

int LineModel::displayedLineCount() {
    measureDirty();
    return doc_->lineCount();
}

int LineModel::count() {
    // Every change of the text or the width forgets the count taken before it.
    if (count_ >= 0 && !allDirty_ && dirtyFrom_ < 0)
        return count_;
    const int lines = displayedLineCount();
    // An empty last displayed line (after a final line break, or an empty pane)
    // is not an entry.
    count_ = doc_->lastBlock().length() <= 1 ? lines - 1 : lines;
    return count_;
}

QString LineModel::line(int index) {
    if (index < 0 || index >= displayedLineCount())
        return {};
    const QTextBlock block = doc_->findBlockByLineNumber(index);
    if (!block.isValid())
        return {};
    const int within = index - block.firstLineNumber();
    if (block.lineCount() == 1)
        return block.text().left(kMaxLineLength);
    const auto lines = breakBlock(block);
    if (within < 0 || within >= static_cast<int>(lines.size()))
        return {};
    return block.text().mid(lines[within].first, std::min(lines[within].second, kMaxLineLength));
}

void LineModel::replace(int index, const QString &text) {
    if (index < 0 || index >= displayedLineCount())
        return;
    const QTextBlock block = doc_->findBlockByLineNumber(index);
    if (!block.isValid())
        return;
    int start = 0;
    int length = block.length() - 1;
    if (block.lineCount() > 1) {
        const auto lines = breakBlock(block);
        const int within = index - block.firstLineNumber();
        if (within < 0 || within >= static_cast<int>(lines.size()))
            return;
        start = lines[within].first;
        length = lines[within].second;
    }
    QTextCursor cursor(doc_);
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

QString LineModel::plainText() const {
    QString text = doc_->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QString LineModel::crlfText() const {
    QString text = doc_->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return text;
}

bool LineModel::plainTextEquals(const QString &text) const {
    // characterCount() counts each block's separator and one final one.
    if (doc_->characterCount() != text.size() + 1)
        return false;
    return plainText() == text;
}

void LineModel::setPlainText(const QString &text) {
    doc_->setPlainText(text);
    invalidateAll();
}
