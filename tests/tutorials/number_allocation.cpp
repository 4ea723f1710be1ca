/*
 * Finds the numbered references in a tutorial body (switches, variables, common events, pictures,
 * timers and event ids) and checks them against a tab-separated allocation table. scanBody runs
 * each line through a fixed order of pattern passes; a LineScan marks the characters each pass
 * consumes, so the looser passes that come later skip numbers already read, and the leftover
 * four-digit numbers are reported as strays. parseTable turns the table into Blocks, alternative
 * pairs and bodies marked as using no numbers, collecting a problem for each malformed row.
 * checkBody then reports the uses that fall outside a body's own or shared blocks, and
 * checkOverlaps reports same-kind blocks of different bodies that share numbers.
 */
#include "number_allocation.h"

#include <QRegularExpression>
#include <QHash>
#include <QSet>

#include <optional>

namespace allocation {

namespace {

const auto CI = QRegularExpression::CaseInsensitiveOption;

// Picture and timer numbers are written as plain numbers; the other four kinds always take four
// digits.
bool fourDigitKind(Kind kind) {
    return kind == Kind::Switch || kind == Kind::Variable || kind == Kind::CommonEvent || kind == Kind::EventId;
}

// Matches on a lowercase prefix, so "Switches", "switch:" and "Common Events" all map to a kind.
// Any other word gives nothing.
std::optional<Kind> kindOfWord(const QString &word) {
    const QString w = word.toLower();
    if (w.startsWith(u"switch"))
        return Kind::Switch;
    if (w.startsWith(u"variable"))
        return Kind::Variable;
    if (w.startsWith(u"common event"))
        return Kind::CommonEvent;
    if (w.startsWith(u"picture"))
        return Kind::Picture;
    if (w.startsWith(u"timer"))
        return Kind::Timer;
    return std::nullopt;
}

// The inverse of kindName, by exact match on the table's names, such as "common_event".
std::optional<Kind> kindOfTableName(const QString &name) {
    for (Kind k : {Kind::Switch, Kind::Variable, Kind::Picture, Kind::Timer, Kind::CommonEvent, Kind::EventId})
        if (kindName(k) == name)
            return k;
    return std::nullopt;
}

// For example, switch 80 gives "0080" and picture 32 gives "32".
QString numberText(Kind kind, int n) {
    return fourDigitKind(kind) ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : QString::number(n);
}

// For example, switch 2 to 4 gives "0002–0004", joined by an en dash; a one-number range gives the
// number alone.
QString rangeText(Kind kind, int first, int last) {
    return first == last ? numberText(kind, first) : numberText(kind, first) + u'\u2013' + numberText(kind, last);
}

// One line being read: the spans already taken by a form, so that no number
// is read twice and what is left over can be reported.
class LineScan {
public:
    // Keeps one flag per character of the line. Text and scan are held by reference, so both must
    // outlive the LineScan.
    LineScan(const QString &text, int number, Scan &scan) : text_(text), line_(number), scan_(scan), taken_(text.size(), false) {}

    bool isTaken(qsizetype at) const { return taken_.at(at); }

    // Marks the half-open span [from, to).
    void take(qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            taken_[i] = true;
    }

    // digits: the number as written, to hold four-digit kinds to four digits.
    void add(Kind kind, const QString &digits, std::optional<QString> lastDigits = std::nullopt) {
        // A wrongly written number is reported, but the use is still recorded so it can be checked
        // against the blocks.
        if (fourDigitKind(kind) && (digits.size() != 4 || (lastDigits && lastDigits->size() != 4)))
            problem(QStringLiteral("%1 %2 is not written with four digits").arg(kindName(kind), digits));
        const int first = digits.toInt();
        const int last = lastDigits ? lastDigits->toInt() : first;
        if (last < first)
            problem(QStringLiteral("%1 range %2 runs backwards").arg(kindName(kind), rangeText(kind, first, last)));
        // A backward range such as 0010–0005 is recorded as the single number 10, since last
        // becomes max(first, last).
        scan_.uses.append({line_, kind, first, std::max(first, last)});
    }

    void problem(const QString &what) { scan_.problems.append(QStringLiteral("line %1: %2").arg(line_).arg(what)); }

private:
    const QString &text_;
    int line_;
    Scan &scan_;
    QList<bool> taken_;
};

// \V[233]: a message code, the editor's plain number.
const QRegularExpression messageCode(QStringLiteral(R"(\\V\[(\d+)\])"));
// V[0003], Var.[0082], Var.[0166:Dir 1], also inside V[V[0011]].
const QRegularExpression operand(QStringLiteral(R"((?<![\\\w])(?:V|Var\.)\[(\d+)(?::[^\]]*)?\])"));
// [0080:Hidden], [0476] or the editor's batch form [0002..0004]; the kind is
// the word directly before it.
const QRegularExpression bracket(QStringLiteral(R"((?<![\w.\\])\[(\d{4})(?:\.\.(\d{4}))?(?::[^\]]*)?\])"));
// Anchored at the end of the text before a bracket: for "Change Switch: [0031:Night]", that text
// ends in "Switch: ", so the bracket is a switch.
const QRegularExpression bracketKind(QStringLiteral(R"((switch(?:es)?|common events?|variables?)[ \t]*:?[ \t]*$)"), CI);
const QRegularExpression eventId(QStringLiteral(R"(\bEV(\d+)\b)"));
// The kind word and its number: "switch 0080", "Show Picture: 32", "Timer 1".
const QRegularExpression kindWord(
    QStringLiteral(R"(\b(switch(?:es)?|variables?|common events?|pictures?|timers?)(:?)[ \t]*(\d++)(?![\d.,]\d))"), CI);
// After a number: an en-dash range, or a hyphen where the en dash belongs.
const QRegularExpression enDashRange(QStringLiteral(R"(\G[ \t]*\x{2013}[ \t]*(\d++)(?![\d.,]\d))"));
// Only detects a hyphen range for the problem report; it consumes nothing, so the number after the
// hyphen is not recorded.
const QRegularExpression hyphenRange(QStringLiteral(R"(\G[ \t]*-[ \t]*\d)"));
// A list goes on: ", 0035", " and 0036", ", or 31".
const QRegularExpression listNext(
    QStringLiteral(R"(\G(?:[ \t]*,[ \t]*(?:(?:and|or)[ \t]+)?|[ \t]+(?:and|or)[ \t]+)(\d++)(?![\d.,]\d))"));
// A row of a table of numbers: indented, starting with a four-digit number
// or a bracket.
const QRegularExpression tableRow(QStringLiteral(R"(^[ \t]+(?:0\d{3}\b|\[\d{4}))"));
// Only rows that start with a plain number go through the heading pass; rows that start with a
// bracket are read by the bracket pass.
const QRegularExpression plainTableRow(QStringLiteral(R"(^[ \t]+0\d{3}\b)"));
const QRegularExpression tableNumber(QStringLiteral(R"(\b\d{4}\b)"));
// The first kind word anywhere in the heading line decides the kind.
const QRegularExpression headingKind(QStringLiteral(R"(switch|variable|common event|picture|timer)"), CI);
// Map numbers are no block of anyone's: "map 0099", "<>Teleport: 0099:Stage".
const QRegularExpression mapNumber(QStringLiteral(R"(\bmap[ \t]+\d++|Teleport:[ \t]*\d{4}:)"), CI);
// What the notation never leaves alone: a four-digit number from 0000 to 0999.
const QRegularExpression stray(QStringLiteral(R"(\b0\d{3}\b)"));

}  // namespace

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Switch: return QStringLiteral("switch");
    case Kind::Variable: return QStringLiteral("variable");
    case Kind::Picture: return QStringLiteral("picture");
    case Kind::Timer: return QStringLiteral("timer");
    case Kind::CommonEvent: return QStringLiteral("common_event");
    case Kind::EventId: return QStringLiteral("event_id");
    }
    return {};
}

Scan scanBody(const QString &text) {
    Scan scan;
    // Lines break only at CRLF, so an LF-only body is read as one line. The empty piece after the
    // final break is dropped.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The kind the heading above a table names, if any.
    auto headingOf = [&lines](int row) -> std::optional<Kind> {
        // Walks up past blank lines and table rows to the first other line and returns the kind it
        // names. It gives nothing if that line names no kind or the top is reached.
        int h = row - 1;
        while (h >= 0 && (lines.at(h).trimmed().isEmpty() || tableRow.match(lines.at(h)).hasMatch()))
            --h;
        const auto heading = h >= 0 ? headingKind.match(lines.at(h)) : QRegularExpressionMatch();
        return heading.hasMatch() ? kindOfWord(heading.captured(0)) : std::nullopt;
    };
    // A named bracket once written behind its kind word keeps that kind everywhere
    // in the body: "[0031:Night]" in a table is the switch of "Change Switch: [0031:Night]".
    QHash<QString, Kind> named;
    // A first pass over the whole body, so that a table row above the named use still gets its
    // kind. The key is the full bracket text with its name. A later entry replaces an earlier one,
    // and the dereference has a value because bracketKind matches only words kindOfWord knows.
    for (const QString &line : std::as_const(lines)) {
        for (auto it = bracket.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            const auto before = bracketKind.match(line.left(m.capturedStart()));
            if (before.hasMatch() && m.captured(0).contains(u':'))
                named.insert(m.captured(0), *kindOfWord(before.captured(1)));
        }
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        LineScan ls(line, i + 1, scan);

        // Map numbers are taken without recording a use, so later passes and the stray check pass
        // over them.
        for (auto it = mapNumber.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            ls.take(m.capturedStart(), m.capturedEnd());
        }
        for (auto it = messageCode.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            ls.take(m.capturedStart(), m.capturedEnd());
            const QString digits = m.captured(1);
            // The message code's plain number is padded to four digits, so "\V[233]" is recorded
            // as variable 0233 and passes the four-digit check.
            ls.add(Kind::Variable, digits.rightJustified(4, u'0'));
        }
        for (auto it = operand.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            ls.take(m.capturedStart(), m.capturedEnd());
            ls.add(Kind::Variable, m.captured(1));
        }
        for (auto it = bracket.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            // Skips brackets that begin inside a span an earlier pass has taken.
            if (ls.isTaken(m.capturedStart()))
                continue;
            ls.take(m.capturedStart(), m.capturedEnd());
            // The kind word before it; else the same name's kind elsewhere; else,
            // in a table, its heading's kind; else a variable.
            const auto before = bracketKind.match(line.left(m.capturedStart()));
            std::optional<Kind> kind;
            if (before.hasMatch())
                kind = kindOfWord(before.captured(1));
            else if (named.contains(m.captured(0)))
                kind = named.value(m.captured(0));
            else if (tableRow.match(line).hasMatch())
                kind = headingOf(i);
            if (!kind)
                kind = Kind::Variable;
            // The second capture is the end of a batch form such as [0002..0004].
            if (m.hasCaptured(2))
                ls.add(*kind, m.captured(1), m.captured(2));
            else
                ls.add(*kind, m.captured(1));
        }
        for (auto it = eventId.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            ls.take(m.capturedStart(), m.capturedEnd());
            ls.add(Kind::EventId, m.captured(1));
        }
        // Runs after the brackets, so a kind word inside a bracket's name is skipped through the
        // taken flags.
        for (auto it = kindWord.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            if (ls.isTaken(m.capturedStart()))
                continue;  // a word inside a name: "[0180:Hide Timer]"
            const Kind kind = *kindOfWord(m.captured(1));
            const bool colonForm = !m.captured(2).isEmpty();
            // at moves forward over each range and list item read, and finally marks the end of
            // the taken span.
            qsizetype at = m.capturedEnd();
            QString first = m.captured(3);
            // For example, "switches 0035, 0036 and 0040" records three uses. In colon form,
            // "Switch: 0035, 0036" records only 0035, because the loop stops after the first
            // number.
            for (;;) {
                std::optional<QString> last;
                const auto range = enDashRange.match(line, at);
                if (range.hasMatch()) {
                    last = range.captured(1);
                    at = range.capturedEnd();
                } else if (hyphenRange.match(line, at).hasMatch()) {
                    ls.problem(QStringLiteral("%1 range after %2 written with a hyphen, not an en dash").arg(kindName(kind), first));
                }
                ls.add(kind, first, last);
                if (colonForm)
                    break;
                const auto next = listNext.match(line, at);
                // For a four-digit kind, a list item of another length ends the list: "switch 0035
                // and 12" records only 0035 and leaves 12 untaken.
                if (!next.hasMatch() || (fourDigitKind(kind) && next.captured(1).size() != 4))
                    break;
                first = next.captured(1);
                at = next.capturedEnd();
            }
            // Takes everything from the kind word to the last item, so the stray check does not
            // report these numbers.
            ls.take(m.capturedStart(), at);
        }
        // Numbers in a plain table row that no earlier pass took get the kind named by the heading
        // above the table.
        if (plainTableRow.match(line).hasMatch()) {
            // The kind is named by the heading above the table.
            const std::optional<Kind> heading = headingOf(i);
            if (!heading) {
                ls.problem(QStringLiteral("a table of numbers whose heading names no kind"));
            } else {
                const Kind kind = *heading;
                for (auto it = tableNumber.globalMatch(line); it.hasNext();) {
                    const auto m = it.next();
                    if (ls.isTaken(m.capturedStart()))
                        continue;
                    ls.take(m.capturedStart(), m.capturedEnd());
                    ls.add(kind, m.captured(0));
                }
            }
        }
        // Reports every number from 0000 to 0999 that no pass took. Numbers of 1000 or more, and
        // numbers inside taken spans, are never reported here.
        for (auto it = stray.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            if (!ls.isTaken(m.capturedStart()))
                ls.problem(QStringLiteral("%1 stands without its kind").arg(m.captured(0)));
        }
    }
    return scan;
}

Table parseTable(const QByteArray &text, const QStringList &knownBodies) {
    Table table;
    // Only lines of this form set the section; any other line starting with "#" is skipped without
    // changing it.
    static const QRegularExpression section(QStringLiteral(R"(^# (p\d_\d\d|alternatives)$)"));
    static const QRegularExpression number(QStringLiteral(R"(^\d{1,4}$)"));
    QString current;
    // Split at LF and then strip a trailing CR, so tables with LF or CRLF breaks both parse.
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines.at(i));
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int lineNo = i + 1;
        auto problem = [&](const QString &what) {
            table.problems.append(QStringLiteral("allocation.tsv line %1: %2").arg(lineNo).arg(what));
        };
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            const auto m = section.match(line);
            if (m.hasMatch())
                current = m.captured(1);
            continue;
        }
        const QStringList f = line.split(u'\t');
        auto checkBodyName = [&](const QString &b) {
            if (!knownBodies.contains(b))
                problem(QStringLiteral("%1 is no tutorial").arg(b));
        };
        // An alternative row is reported if it stands outside its section, but it is still used; a
        // row with the wrong field count is dropped.
        if (f.at(0) == u"alternative") {
            if (current != u"alternatives")
                problem(QStringLiteral("an alternative row outside \"# alternatives\""));
            if (f.size() != 3) {
                problem(QStringLiteral("an alternative row names two tutorials"));
                continue;
            }
            checkBodyName(f.at(1));
            checkBodyName(f.at(2));
            table.alternatives.append({f.at(1), f.at(2)});
            continue;
        }
        // A body row must stand under its own name's section. A "shared" row must stand under "#
        // alternatives".
        const bool shared = f.at(0) == u"shared";
        if (!shared) {
            checkBodyName(f.at(0));
            if (f.at(0) != current)
                problem(QStringLiteral("a row of %1 under \"# %2\"").arg(f.at(0), current));
            // A row of just "<body> none" marks a body that uses no numbers.
            if (f.size() == 2 && f.at(1) == u"none") {
                table.withoutNumbers.append(f.at(0));
                continue;
            }
        } else if (current != u"alternatives") {
            problem(QStringLiteral("a shared row outside \"# alternatives\""));
        }
        // Fields are owner, kind, first, last and, for shared rows, the space-separated list of
        // sharing bodies.
        if (f.size() != 5) {
            problem(QStringLiteral("%1 fields where a row has 5").arg(f.size()));
            continue;
        }
        const auto kind = kindOfTableName(f.at(1));
        if (!kind) {
            problem(QStringLiteral("no kind \"%1\"").arg(f.at(1)));
            continue;
        }
        // Each end must have 1 to 4 digits; otherwise the row is dropped.
        if (!number.match(f.at(2)).hasMatch() || !number.match(f.at(3)).hasMatch()) {
            problem(QStringLiteral("\"%1\" to \"%2\" is no block of numbers").arg(f.at(2), f.at(3)));
            continue;
        }
        // A four-digit kind written with fewer digits is reported, but the block is still kept.
        if (fourDigitKind(*kind) && (f.at(2).size() != 4 || f.at(3).size() != 4))
            problem(QStringLiteral("%1 numbers are written with four digits").arg(f.at(1)));
        Block b;
        b.kind = *kind;
        b.first = f.at(2).toInt();
        b.last = f.at(3).toInt();
        b.line = lineNo;
        if (b.last < b.first) {
            problem(QStringLiteral("block %1 runs backwards").arg(rangeText(b.kind, b.first, b.last)));
            continue;
        }
        if (shared) {
            b.sharedBy = f.at(4).split(u' ', Qt::SkipEmptyParts);
            // A shared block naming fewer than two bodies is reported and still added.
            if (b.sharedBy.size() < 2)
                problem(QStringLiteral("a shared block names at least two tutorials"));
            for (const QString &s : b.sharedBy)
                checkBodyName(s);
        } else {
            b.body = f.at(0);
        }
        table.blocks.append(b);
    }
    return table;
}

QStringList checkBody(const QString &body, const Scan &scan, const Table &table) {
    QStringList faults;
    QList<Block> own;
    // A body's blocks are the ones it owns plus the shared blocks that name it.
    for (const Block &b : table.blocks)
        if (b.body == body || b.sharedBy.contains(body))
            own.append(b);
    const bool none = table.withoutNumbers.contains(body);
    if (own.isEmpty() && !none)
        faults.append(QStringLiteral("%1 has no rows in allocation.tsv").arg(body));
    if (none && !own.isEmpty())
        faults.append(QStringLiteral("%1 has a \"none\" row beside blocks").arg(body));
    for (const QString &p : scan.problems)
        faults.append(QStringLiteral("%1 %2").arg(body, p));
    // Reports each run of numbers that no block holds. For example, with a use of switch 0010–0015
    // and a block of 0012–0013, the run starting at 10 is flushed at 12 as "0010–0011", and
    // "0014–0015" is flushed after the loop.
    for (const Use &u : scan.uses) {
        // The numbers of the use that no block of the body holds, as runs.
        int runStart = -1;
        auto flush = [&](int end) {
            if (runStart >= 0)
                faults.append(QStringLiteral("%1 line %2: %3 %4 is outside %1's blocks")
                                  .arg(body)
                                  .arg(u.line)
                                  .arg(kindName(u.kind), rangeText(u.kind, runStart, end)));
            runStart = -1;
        };
        for (int n = u.first; n <= u.last; ++n) {
            bool held = false;
            // Checks every own block for each number, so the work grows with the range length
            // times the block count.
            for (const Block &b : own)
                held |= b.kind == u.kind && b.first <= n && n <= b.last;
            if (!held && runStart < 0)
                runStart = n;
            if (held)
                flush(n - 1);
        }
        flush(u.last);
    }
    return faults;
}

QStringList checkOverlaps(const Table &table) {
    QStringList faults;
    auto alternatives = [&](const QString &a, const QString &b) {
        for (const auto &p : table.alternatives)
            if ((p.first == a && p.second == b) || (p.first == b && p.second == a))
                return true;
        return false;
    };
    auto sharedCovers = [&](Kind kind, int lo, int hi, const QString &a, const QString &b) {
        for (const Block &s : table.blocks)
            if (!s.sharedBy.isEmpty() && s.kind == kind && s.first <= lo && hi <= s.last && s.sharedBy.contains(a) &&
                s.sharedBy.contains(b))
                return true;
        return false;
    };
    // Each block with the bodies it belongs to; a shared block belongs to all it names.
    for (int i = 0; i < table.blocks.size(); ++i) {
        for (int j = i + 1; j < table.blocks.size(); ++j) {
            const Block &x = table.blocks.at(i);
            const Block &y = table.blocks.at(j);
            // Skips pairs of different kinds and pairs whose ranges do not meet.
            if (x.kind != y.kind || x.last < y.first || y.last < x.first)
                continue;
            // The shared part of the two blocks, for example 0010–0020 and 0015–0030 give
            // 0015–0020.
            const int lo = std::max(x.first, y.first);
            const int hi = std::min(x.last, y.last);
            const QStringList xs = x.sharedBy.isEmpty() ? QStringList{x.body} : x.sharedBy;
            const QStringList ys = y.sharedBy.isEmpty() ? QStringList{y.body} : y.sharedBy;
            QSet<QString> reported;
            for (const QString &a : xs) {
                for (const QString &b : ys) {
                    // An overlap is allowed within one body, between an alternative pair, or when
                    // a single shared block naming both bodies covers all of lo..hi.
                    if (a == b || alternatives(a, b) || sharedCovers(x.kind, lo, hi, a, b))
                        continue;
                    // The key does not depend on order, so each pair of bodies is reported once
                    // per pair of blocks.
                    const QString key = a < b ? a + b : b + a;
                    if (reported.contains(key))
                        continue;
                    reported.insert(key);
                    faults.append(QStringLiteral("%1 and %2 overlap: %3 %4 (allocation.tsv lines %5 and %6)")
                                      .arg(a, b, kindName(x.kind), rangeText(x.kind, lo, hi))
                                      .arg(x.line)
                                      .arg(y.line));
                }
            }
        }
    }
    return faults;
}

}  // namespace allocation
