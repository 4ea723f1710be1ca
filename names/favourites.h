#pragma once
// The names the user keeps as favourites, across runs: one a line in a UTF-8
// file of the user's data folder. A file that cannot be read, or that does
// not hold what this program writes (bytes that are not UTF-8, control
// characters), is reported and never written over: the favourites stay
// read-only until a later read succeeds.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace favourites {

// favourites.txt in the user's data folder (app/user_data_folder.h).
QString defaultPath();

// The names of a favourites file's bytes, in file order, each once, blanks at
// either end trimmed and empty lines left out. Throws a Failure naming the
// file and the first damaged line.
QStringList parse(QByteArrayView bytes, const QString &path);
// The bytes of a favourites file: UTF-8, each name ended by a line feed.
QByteArray serialise(const QStringList &names);

class Store {
public:
    explicit Store(QString path);

    const QString &path() const { return path_; }
    // Whether the file has been read successfully (a missing file reads as
    // empty); until then nothing is written.
    bool isLoaded() const { return loaded_; }
    const QStringList &names() const { return names_; }
    bool contains(const QString &name) const { return names_.contains(name); }

    // Reads the file again. On failure the store is left unloaded and empty,
    // and the Failure says why.
    void load();
    // Each reads the file again first, so that a change made meanwhile (by
    // hand, or by another running copy of the program) is kept, then saves
    // the new list through the program's safe save. Adding a name already there,
    // or removing one that is not, changes nothing. On any failure the file
    // and the list stay as they were.
    void add(const QString &name);
    void remove(const QString &name);

private:
    void save(const QStringList &next);

    QString path_;
    QStringList names_;
    bool loaded_ = false;
};

}  // namespace favourites
