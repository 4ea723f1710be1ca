#pragma once
// The entries of a file list and their pictures, as read from a directory.
#include <QList>
#include <QString>
#include <QStringView>

namespace browser {

enum class EntryPicture : quint8 { Document, Program, Folder };

struct FileEntry {
    QString text;  // a file's name as stored, or a directory's name in brackets
    EntryPicture picture;
    bool operator==(const FileEntry &) const = default;
};

// The picture of a file: a program for the extensions ".exe", ".com", ".bat"
// and ".pif" (any case) and for files anyone may execute; a document otherwise.
EntryPicture filePicture(QStringView name, bool executable);
// Whether the name's extension alone makes the file a program.
bool hasProgramExtension(QStringView name);

// The file list of a directory: the entries' texts side by side in a few big
// strings, and for each entry where its text lies and its picture. A folder of
// many files thus takes a few blocks of memory, not several for each entry,
// and no text moves once written.
class FileListing {
public:
    FileListing() = default;
    explicit FileListing(const QString &directory) : directory_(directory) {}

    qsizetype size() const { return entries_.size(); }
    QStringView text(qsizetype i) const;
    // The entry's picture. That of a file whose name does not make it a
    // program may depend on its permissions, which are asked for only now (of
    // the file in the listing's directory), once.
    EntryPicture picture(qsizetype i);
    FileEntry entry(qsizetype i);

    // Adds an entry showing the name, in brackets when asked.
    // pictureByPermissions: the file's permissions may still make it a program.
    void append(QStringView name, bool bracketed, EntryPicture picture, bool pictureByPermissions);
    // Puts the entries in the order of their texts (list_order.h).
    void sort();

private:
    struct Entry {
        quint32 begin;  // in all the blocks' characters, one block after the other
        quint16 length;
        EntryPicture picture;
        bool pictureByPermissions;  // not settled yet
    };
    static constexpr qsizetype kBlockSize = 1 << 15;  // characters; a name has at most 257 with its brackets

    QString directory_;
    QList<QString> blocks_;  // each filled up to its size and never grown
    QList<Entry> entries_;
};

}  // namespace browser
