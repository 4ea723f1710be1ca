#pragma once
// The two word lists a mode draws from, read as the main window reads them and
// counted as its list panes count them: a displayed line is an entry, so an
// entry too wide for the pane counts as several, and only the entries within
// the draw slots (150 for list 1, 160 for list 2) can come up.
#include "generator/generator_modes.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

class ListText;

namespace bulk {

// The two files of a mode, or of the hero mode's variant.
modes::FilePair listFiles(modes::Mode mode, std::optional<modes::Gender> gender);

struct DrawableList {
    QString path;                 // as given to the reader and shown in messages
    int count = 0;                // what the window's count field shows for it
    std::vector<QString> entries; // entries 0 to min(count, slots) - 1
    // Every entry the pane counts, past the slots too (what inventing
    // learns from); filled only when asked for.
    std::vector<QString> allEntries;
};

// The list of the pane's displayed lines: count and drawable entries as
// readDrawableList() makes them, all of them in allEntries.
DrawableList drawableFromLines(QString path, std::vector<QString> lines, int list);

// A list that cannot be read: which file and why, in words.
class UnreadableList : public std::runtime_error {
public:
    UnreadableList(QString path, QString reason);
    const QString &path() const { return path_; }
    const QString &reason() const { return reason_; }

private:
    QString path_, reason_;
};

// Lays the text out as the window's list pane of list 1 or 2 does (its font
// and wrap width), so text.count() is what the pane's count field shows. The
// one way of counting a list apart from the window; needs a QGuiApplication.
void countAsPane(ListText &text, const QString &plainText, int list);

// Reads one list file in a directory ("" or "." for the current directory,
// where a bare file name is used, as the window does). Needs a QGuiApplication
// for the font measures. Throws UnreadableList.
enum class Entries { Drawable, All };
DrawableList readDrawableList(const QString &directory, const char *fileName, int list,
                              Entries entries = Entries::Drawable);

}  // namespace bulk
