/*
 * Reads the tutorial index into entries and serves titles, entries and bodies from them.
 * parseIndex checks every line and records unusable ones as problems instead of failing. The
 * built-in catalogue is parsed from the program's resources once, on the first call to builtIn()
 * or builtInIndexProblems(). It keeps readResource as its reader, so each body is read and decoded
 * only when asked for. A Catalogue sorts its entries into page and position order, whatever order
 * it is given.
 */
#include "tutorials/catalogue.h"

#include <QResource>
#include <algorithm>

namespace tutorials {
namespace {

const QString kResourceDir = QStringLiteral(":/tutorials/");

// A number must start with a digit, so "+3" and "-1" are refused though toInt reads them, and no
// value is negative. "07" is accepted as 7. The isEmpty check comes after !ok, and an empty text
// is never ok anyway, so at(0) is never reached on an empty string.
std::optional<int> wholeNumber(const QString &text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || text.isEmpty() || !text.at(0).isDigit())
        return std::nullopt;
    return value;
}

// Gives nothing when no resource exists at that path. uncompressedData() also handles a resource
// stored compressed.
std::optional<QByteArray> readResource(const QString &fileName) {
    const QResource resource(kResourceDir + fileName);
    if (!resource.isValid())
        return std::nullopt;
    return resource.uncompressedData();
}

bool inPageOrder(const CatalogueEntry &a, const CatalogueEntry &b) {
    return a.page != b.page ? a.page < b.page : a.position < b.position;
}

struct BuiltIn {
    QStringList problems;
    Catalogue catalogue;
};

BuiltIn loadBuiltIn() {
    // A missing index reads as empty bytes. That parses to no entries and no problems, leaving an
    // empty catalogue.
    IndexContents index = parseIndex(readResource(QStringLiteral("index.tsv")).value_or(QByteArray()));
    return {index.problems, Catalogue(std::move(index.entries), readResource)};
}

const BuiltIn &builtInData() {
    // The function-local static is initialized on the first call only, and every later call
    // returns the same data.
    static const BuiltIn data = loadBuiltIn();
    return data;
}

}  // namespace

IndexContents parseIndex(QByteArrayView indexText) {
    IndexContents result;
    // Splitting on '\n' leaves an empty last line after a final LF; the empty-line check skips it.
    const QStringList lines = QString::fromUtf8(indexText).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Problem line numbers count from 1 and include skipped comment and empty lines, so they
        // match the file.
        const auto problem = [&](const QString &what) {
            result.problems << QStringLiteral("line %1: %2").arg(i + 1).arg(what);
        };
        const QStringList fields = line.split(u'\t');
        // A title holding a tab also fails here, as more than five fields.
        if (fields.size() != 5) {
            problem(QStringLiteral("%1 fields instead of 5").arg(fields.size()));
            continue;
        }
        const std::optional<int> page = wholeNumber(fields.at(0));
        const std::optional<int> position = wholeNumber(fields.at(1));
        // The page is checked before the position, so a line with both wrong reports only the
        // page.
        if (!page || (*page != 1 && *page != 2)) {
            problem(QStringLiteral("page \"%1\" is not 1 or 2").arg(fields.at(0)));
            continue;
        }
        if (!position) {
            problem(QStringLiteral("position \"%1\" is not a number").arg(fields.at(1)));
            continue;
        }
        if (fields.at(2).isEmpty() || fields.at(3).isEmpty() || fields.at(4).isEmpty()) {
            problem(QStringLiteral("empty field"));
            continue;
        }
        // The search covers only the entries accepted so far, so the first line for a page and
        // position is kept and later ones are reported.
        const bool taken = std::any_of(result.entries.begin(), result.entries.end(), [&](const CatalogueEntry &e) {
            return e.page == *page && e.position == *position;
        });
        if (taken) {
            problem(QStringLiteral("page %1 position %2 is listed twice").arg(*page).arg(*position));
            continue;
        }
        result.entries.push_back({*page, *position, fields.at(2), fields.at(3), fields.at(4)});
    }
    std::stable_sort(result.entries.begin(), result.entries.end(), inPageOrder);
    // After sorting, a page's positions must run 0, 1, 2 and so on. Positions 0, 1, 3 give "page 1
    // has no entry at position 2". Only the first gap of a page is reported, and a page with no
    // entries reports nothing.
    for (const int page : {1, 2}) {
        int expected = 0;
        for (const CatalogueEntry &e : result.entries) {
            if (e.page != page)
                continue;
            if (e.position != expected) {
                result.problems << QStringLiteral("page %1 has no entry at position %2").arg(page).arg(expected);
                break;
            }
            ++expected;
        }
    }
    return result;
}

Catalogue::Catalogue(std::vector<CatalogueEntry> entries, BodyReader reader)
    : entries_(std::move(entries)), reader_(std::move(reader)) {
    // Sorted again because a caller may pass entries in any order; the stable sort keeps the given
    // order among equal keys.
    std::stable_sort(entries_.begin(), entries_.end(), inPageOrder);
}

const Catalogue &Catalogue::builtIn() { return builtInData().catalogue; }

QStringList Catalogue::builtInIndexProblems() { return builtInData().problems; }

QStringList Catalogue::titles(int page) const {
    QStringList result;
    for (const CatalogueEntry &e : entries_)
        if (e.page == page)
            result << e.title;
    return result;
}

int Catalogue::pageSize(int page) const {
    return int(std::count_if(entries_.begin(), entries_.end(), [page](const CatalogueEntry &e) { return e.page == page; }));
}

// A linear search; duplicate page and position pairs were refused by parseIndex, but a
// caller-built catalogue could hold them, and then the first in sorted order wins.
const CatalogueEntry *Catalogue::entry(int page, int position) const {
    for (const CatalogueEntry &e : entries_)
        if (e.page == page && e.position == position)
            return &e;
    return nullptr;
}

// Answers by reading the body through the reader. A catalogue without a reader has no bodies.
bool Catalogue::hasBody(const CatalogueEntry &entry) const { return reader_ && reader_(entry.fileName).has_value(); }

QString Catalogue::body(const CatalogueEntry &entry) const {
    if (!reader_)
        return {};
    const std::optional<QByteArray> bytes = reader_(entry.fileName);
    // A file the reader does not have gives the same empty text as a body with no content.
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

}  // namespace tutorials
