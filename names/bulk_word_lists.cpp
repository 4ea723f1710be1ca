/*
 * Builds the drawable form of a mode's two word lists. listFiles picks the pair of files, and
 * readDrawableList reads one of them. It lays the text out through countAsPane, as the window's
 * pane would, so its count matches the window's, then keeps the entries within the draw slots.
 * drawableFromLines builds the same structure from lines already split. Read failures become
 * UnreadableList, whose reason is either the pane capacity or a fresh look at the path by
 * whyUnreadable.
 */
#include "names/bulk_word_lists.h"

#include "app/failure.h"
#include "generator/list_text.h"
#include "generator/name_generator.h"
#include "generator/text_file.h"
#include "generator/word_list_panes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace bulk {

// Gender only changes the files in hero mode; for every other mode it is ignored here.
modes::FilePair listFiles(modes::Mode mode, std::optional<modes::Gender> gender) {
    if (mode == modes::Mode::Hero && gender)
        return modes::genderFiles(*gender);
    const modes::ModeInfo &m = modes::info(mode);
    return {m.list1File, m.list2File};
}

// what() joins path and reason with a colon, while path() and reason() keep them apart for callers
// that word their own message.
UnreadableList::UnreadableList(QString path, QString reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), path_(std::move(path)),
      reason_(std::move(reason)) {}

namespace {

// Why a file the reader refused cannot be read, asked of the system again.
QString whyUnreadable(const QString &path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a directory");
    // Opening a FIFO to ask would wait for a writer.
    if (info.exists() && !info.isFile())
        return QStringLiteral("it is not a regular file");
    // Reached only for a regular or missing file; if the open succeeds this time, no system reason
    // is left and a generic one is given.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QStringLiteral("it cannot be opened for reading");
}

}  // namespace

void countAsPane(ListText &text, const QString &plainText, int list) {
    text.setFont(wordlists::paneFont(list));
    text.setWrapWidth(wordlists::kPaneWrapWidth);
    text.setPlainText(plainText);
}

// Unlike readDrawableList, count is the number of lines given rather than a pane measure, and
// allEntries is always filled. Example: 200 lines for list 2 give count 200, entries the first 160
// and allEntries all 200.
DrawableList drawableFromLines(QString path, std::vector<QString> lines, int list) {
    DrawableList result;
    result.path = std::move(path);
    result.count = int(lines.size());
    const size_t slotLimit = list == 1 ? namegen::kSlotsList1 : namegen::kSlotsList2;
    result.entries.assign(lines.begin(), lines.begin() + qsizetype(std::min(lines.size(), slotLimit)));
    result.allEntries = std::move(lines);
    return result;
}

DrawableList readDrawableList(const QString &directory, const char *fileName, int list, Entries entries) {
    DrawableList result;
    const QString name = QString::fromLatin1(fileName);
    // An empty or "." directory keeps the bare file name, so messages show it as the window does;
    // otherwise the joined path uses the platform's separators.
    result.path = directory.isEmpty() || directory == QLatin1String(".")
                      ? name
                      : QDir::toNativeSeparators(QDir(directory).filePath(name));
    DecodedText file;
    try {
        file = textfile::readTextFile(result.path);
    } catch (const Failure &failure) {
        // The pane-capacity failure is recognised by its message text alone; any other failure is
        // described again by asking the file system.
        if (failure.message() == Failure::paneCapacity().message())
            throw UnreadableList(result.path, QStringLiteral("it is larger than a list pane holds (%1 characters)")
                                                  .arg(textfile::kPaneCapacity));
        throw UnreadableList(result.path, whyUnreadable(result.path));
    }
    ListText text;
    countAsPane(text, file.text, list);
    // The count is of displayed lines, so an entry wrapped onto two lines counts twice.
    result.count = text.count();
    const int slotLimit = int(list == 1 ? namegen::kSlotsList1 : namegen::kSlotsList2);
    const int drawable = std::min(result.count, slotLimit);
    result.entries.reserve(size_t(drawable));
    for (int i = 0; i < drawable; ++i)
        result.entries.push_back(text.line(i));
    // allEntries starts as a copy of the drawable entries and goes on past the slots; with
    // Entries::Drawable it stays empty.
    if (entries == Entries::All) {
        result.allEntries.reserve(size_t(result.count));
        result.allEntries = result.entries;
        for (int i = drawable; i < result.count; ++i)
            result.allEntries.push_back(text.line(i));
    }
    return result;
}

}  // namespace bulk
