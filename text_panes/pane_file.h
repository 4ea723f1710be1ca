#pragma once
// What both kinds of pane do with a file: load a word list, remember the
// encoding it came in, save the text back in that encoding. The pane says how
// its text reads and how a new text goes in.
#include "generator/text_codec.h"

#include <QString>

class PaneFile {
public:
    // Replaces the whole text with the named file's text; leaves the pane
    // untouched (caret and scroll position included) when the text is the same.
    // Throws Failure::cannotOpen or Failure::paneCapacity and then changes
    // nothing.
    void load(const QString &fileName);
    // Writes the whole text to the named file, CR LF between lines, in the
    // encoding of the file last loaded (UTF-8 when never loaded, or when that
    // encoding cannot hold the text).
    void save(const QString &fileName) const;

    TextEncoding encoding() const { return encoding_; }
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }

protected:
    PaneFile() = default;
    ~PaneFile() = default;

    // The pane's text with '\n' between lines.
    virtual QString fileText() const = 0;
    virtual bool fileTextEquals(const QString &text) const = 0;
    // Shows a loaded file's text, lines separated by '\n'.
    virtual void showFileText(const QString &text) = 0;

private:
    TextEncoding encoding_ = TextEncoding::Utf8;
};
