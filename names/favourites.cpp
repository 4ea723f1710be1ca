/*
 * Keeps favourite names in a UTF-8 text file, one per line. parse turns the file's bytes into
 * trimmed, distinct names and throws a Failure naming the first line that is not UTF-8 or holds a
 * control character. serialise writes the names back one per line. Store reloads the file at the
 * start of every add and remove, so each change starts from the file's current contents. save
 * writes the whole list through writeFileSafely and updates names_ only after that write returns.
 */
#include "names/favourites.h"

#include "app/failure.h"
#include "app/user_data_folder.h"
#include "generator/text_codec.h"
#include "generator/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace favourites {
namespace {

// A favourites file holds a few thousand short names at most; a larger one is
// not one this program wrote.
constexpr qsizetype kMostCharacters = 1024 * 1024;

Failure damaged(const QString &path, int line, const QString &what) {
    return Failure(QStringLiteral("Le fichier des favoris %1 est endommagé : ligne %2, %3. "
                                  "Il n'a pas été modifié ; corrigez-le ou déplacez-le pour en commencer un nouveau.")
                       .arg(path)
                       .arg(line)
                       .arg(what));
}

// Tab is allowed; other bytes below 0x20 and DEL count as control characters, including a carriage
// return inside a line.
bool isControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f; }

}  // namespace

QString defaultPath() { return QDir::toNativeSeparators(userdata::folder() + QStringLiteral("/favourites.txt")); }

QStringList parse(QByteArrayView bytes, const QString &path) {
    // A leading UTF-8 byte-order mark is skipped before lines are split.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringList names;
    int lineNumber = 0;
    while (!bytes.isEmpty()) {
        ++lineNumber;
        const qsizetype end = bytes.indexOf('\n');
        QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        // One trailing carriage return is removed, so CR LF files parse like LF files.
        if (line.endsWith('\r'))
            line.chop(1);
        if (!textcodec::isValidUtf8(line))
            throw damaged(path, lineNumber, QStringLiteral("ce n'est pas du texte UTF-8"));
        if (std::any_of(line.begin(), line.end(), isControl))
            throw damaged(path, lineNumber, QStringLiteral("caractère de contrôle"));
        const QString name = QString::fromUtf8(line).trimmed();
        // Blank lines and repeats are dropped, and the first occurrence keeps its place.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

QByteArray serialise(const QStringList &names) {
    QByteArray bytes;
    for (const QString &name : names)
        bytes += name.toUtf8() + '\n';
    return bytes;
}

Store::Store(QString path) : path_(std::move(path)) {}

void Store::load() {
    // State is cleared first, so a load that throws leaves loaded_ false and names_ empty.
    loaded_ = false;
    names_.clear();
    const QFileInfo info(path_);
    // A dangling link is not a missing file: what it names cannot be read.
    if (!info.exists() && !info.isSymLink()) {
        loaded_ = true;  // no favourites yet
        return;
    }
    QByteArray bytes;
    try {
        bytes = textfile::readFileBytes(path_, kMostCharacters);
    } catch (const Failure &failure) {
        throw Failure(QStringLiteral("Le fichier des favoris %1 ne peut pas être lu (%2). Il n'a pas été modifié.")
                          .arg(path_, failure.message()));
    }
    names_ = parse(bytes, path_);
    loaded_ = true;
}

void Store::add(const QString &name) {
    load();
    const QString trimmed = name.trimmed();
    // A name that is empty after trimming, or already present, leads to no write.
    if (trimmed.isEmpty() || names_.contains(trimmed))
        return;
    save(names_ + QStringList{trimmed});
}

void Store::remove(const QString &name) {
    load();
    // The name is compared as given, without trimming.
    if (!names_.contains(name))
        return;
    QStringList next = names_;
    next.removeAll(name);
    save(next);
}

void Store::save(const QStringList &next) {
    const QString folder = QFileInfo(path_).absolutePath();
    // The folder is created when missing; if that fails, nothing is written and names_ keeps the
    // loaded list.
    if (!QDir().mkpath(folder))
        throw Failure::cannotCreate(path_);
    textfile::writeFileSafely(path_, serialise(next));
    names_ = next;
}

}  // namespace favourites
