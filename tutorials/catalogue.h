#pragma once
// The tutorial catalogue: 48 tutorials on two pages of titles, each with the
// name of its author and its text. The built-in catalogue is compiled into the
// program from tutorials/catalogue/ (index.tsv and one text file per body); its
// index is read once, and a body is decoded only when it is asked for.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tutorials {

struct CatalogueEntry {
    int page = 0;      // 1 or 2
    int position = 0;  // row in its page, from 0
    QString fileName;  // the body's file, e.g. "p1_00_sideview_battlesystem.txt"
    QString credit;    // the author, or "???"
    QString title;
};

// What a parse of the index found: the entries in page and position order, and
// a description of every line that could not be used.
struct IndexContents {
    std::vector<CatalogueEntry> entries;
    QStringList problems;
};

// Reads the index: UTF-8, one entry a line, five tab-separated fields (page,
// position, file name, credit, title); lines starting with '#' and empty lines
// are skipped; a line may end with CR LF or LF.
IndexContents parseIndex(QByteArrayView indexText);

class Catalogue {
public:
    // Gives the stored bytes (UTF-8) of the named body file, or nothing when the
    // catalogue has no such file.
    using BodyReader = std::function<std::optional<QByteArray>(const QString &fileName)>;

    Catalogue(std::vector<CatalogueEntry> entries, BodyReader reader);

    // The catalogue built into the program.
    static const Catalogue &builtIn();
    // The built-in index's problems (empty when every line was usable).
    static QStringList builtInIndexProblems();

    const std::vector<CatalogueEntry> &entries() const { return entries_; }
    // The titles of a page, by position.
    QStringList titles(int page) const;
    int pageSize(int page) const;
    // The entry at a page's position, or nullptr.
    const CatalogueEntry *entry(int page, int position) const;

    bool hasBody(const CatalogueEntry &entry) const;
    // The body text: the stored lines, each followed by CR LF. Empty when the
    // body's file is not in the catalogue.
    QString body(const CatalogueEntry &entry) const;

private:
    std::vector<CatalogueEntry> entries_;
    BodyReader reader_;
};

}  // namespace tutorials
