/*
 * Carries out a parsed command line: help or version text, a usage error, or a run of drawn or
 * invented names. printNames reads both lists and checks them, then hands over to printInvented or
 * draws with NameDrawer. Both paths write through NameWriter into a buffered Output inside
 * writeOut. writeOut turns the exceptions thrown while producing into exit statuses: a reader that
 * went away means success, while other write errors and running out of names are failures,
 * reported after the names already buffered are flushed. Each error is one line on standard error,
 * prefixed with the program's name.
 */
#include "names/command_line.h"

#include "names/bulk_names.h"
#include "names/bulk_word_lists.h"
#include "names/command_line_options.h"
#include "names/invented_names.h"
#include "names/name_format.h"

#include "names/standard_streams.h"

namespace commandline {

namespace {

// The output failed: the reader went away (quiet) or another error.
struct OutputClosed {
    // True ends the run quietly with success; false makes reason part of a failure message.
    bool readerGone;
    QString reason;
};

// Standard output, written in large pieces.
class Output {
public:
    // Bytes gather in the buffer and go out once it holds 64 KiB, so a large run makes few writes;
    // anything smaller waits for flush().
    void write(const QByteArray &bytes) {
        buffer_ += bytes;
        if (buffer_.size() >= kChunk)
            flush();
    }
    // Throws OutputClosed on any outcome but Written and keeps the buffer; writeOut relies on the
    // throw to stop producing.
    void flush() {
        const stdstreams::WriteResult result = stdstreams::writeOutput(buffer_);
        if (result.outcome != stdstreams::WriteResult::Outcome::Written)
            throw OutputClosed{result.outcome == stdstreams::WriteResult::Outcome::ReaderGone, result.reason};
        buffer_.clear();
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    QByteArray buffer_;
};

// Writes "vexotool: " and the message and a newline to standard error, then passes the status back
// so callers can return fail(...) directly.
int fail(int status, const QString &message) {
    stdstreams::writeError(QByteArrayLiteral("vexotool: ") + message.toUtf8() + '\n');
    return status;
}

// --unique could not find another name.
struct NoMoreNames {
    qsizetype found;
};

// --invent found no further new entry in a list.
struct NoMoreInvented {
    quint64 found;
    QString path;
};

// Writes what produce() puts out; gives the exit status.
template <class Produce>
int writeOut(Produce &&produce) {
    Output out;
    try {
        produce(out);
        out.flush();
    } catch (const OutputClosed &closed) {
        // A reader closing the pipe is not an error: the run ends with kSuccess and no message.
        if (closed.readerGone)
            return kSuccess;
        return fail(kFailure, QStringLiteral("cannot write the names: %1").arg(closed.reason));
    } catch (const NoMoreNames &none) {
        // The names produced before the shortfall still reach the output; a failing flush here is
        // ignored so that the shortfall message is still written.
        try {
            out.flush();  // the names found so far
        } catch (const OutputClosed &) {
        }
        return fail(kFailure, QStringLiteral("--unique found only %1 different names").arg(none.found));
    } catch (const NoMoreInvented &none) {
        try {
            out.flush();
        } catch (const OutputClosed &) {
        }
        return fail(kFailure, QStringLiteral("--invent found only %1 new names: %2 gives no further new entry")
                                  .arg(none.found)
                                  .arg(none.path));
    }
    return kSuccess;
}

// Both halves invented, each in the style of its own list (every entry of it).
int printInvented(const BulkRequest &request, const bulk::DrawableList &first, const bulk::DrawableList &second) {
    // Without --seed the source starts from the milliseconds of the day.
    const std::uint32_t seed = request.seed ? *request.seed : RandomSource::systemMillisecondsOfDay();
    invent::NameMaker maker(first, second, invent::Invented::Both, seed);
    // A list that refuses to be learned from is an error only when names are asked for, so
    // --invent 0 still writes the format's empty begin and end.
    if (const int refusing = maker.refusingList(); refusing != 0 && request.count > 0) {
        const invent::NameModel &model = *maker.model(refusing);
        const QString &path = (refusing == 1 ? first : second).path;
        // The two refusals get different messages: too few distinct entries to learn from, or
        // entries that open phrases.
        if (model.refusal() == invent::NameModel::Refusal::TooFewEntries)
            return fail(kFailure, QStringLiteral("cannot invent from the word list %1: it holds %2 different entries "
                                                 "to learn from, and inventing needs at least %3")
                                      .arg(path)
                                      .arg(model.learnedCount())
                                      .arg(invent::kMinimumEntries));
        return fail(kFailure, QStringLiteral("cannot invent from the word list %1: its entries open phrases "
                                             "(\"%2\") and its words are words of a language, which "
                                             "inventing would only misspell")
                                  .arg(path, model.phraseOpening()));
    }
    nameformat::NameWriter writer(request.format);
    return writeOut([&](Output &out) {
        out.write(writer.begin());
        // next() gives nullopt once a list has no further new entry; made is then the number of
        // names already written.
        for (quint64 made = 0; made < request.count; ++made) {
            const std::optional<QString> name = maker.next();
            if (!name)
                throw NoMoreInvented{made, (maker.exhaustedList() == 1 ? first : second).path};
            out.write(writer.name(*name));
        }
        out.write(writer.end());
    });
}

int printNames(const BulkRequest &request) {
    const modes::FilePair files = bulk::listFiles(request.mode, request.gender);
    // Inventing learns from every entry, so allEntries is filled only for --invent.
    const bulk::Entries entries = request.invent ? bulk::Entries::All : bulk::Entries::Drawable;
    bulk::DrawableList first, second;
    try {
        first = bulk::readDrawableList(request.listDirectory, files.list1File, 1, entries);
        second = bulk::readDrawableList(request.listDirectory, files.list2File, 2, entries);
    } catch (const bulk::UnreadableList &e) {
        return fail(kFailure, QStringLiteral("cannot read the word list %1: %2").arg(e.path(), e.reason()));
    }
    // Invented names never come twice, so --unique asks nothing more of them.
    if (request.invent)
        return printInvented(request, first, second);
    // The empty-list check is for drawing and is skipped for a count of 0, so --names 0 succeeds
    // even when a list holds nothing drawable.
    if (request.count > 0) {
        for (const bulk::DrawableList *list : {&first, &second})
            if (list->entries.empty())
                return fail(kFailure, QStringLiteral("the word list %1 holds no entry to draw").arg(list->path));
    }
    // Possible names are counted up front so that an impossible --unique fails before anything is
    // written; lists that together make 40 different texts refuse --unique --names 50.
    if (request.unique && request.count > 0) {
        const qsizetype possible = bulk::possibleNames(first, second).size();
        if (request.count > quint64(possible))
            return fail(kFailure, QStringLiteral("--unique asks for %1 names, but %2 and %3 give only %4 different names")
                                      .arg(request.count)
                                      .arg(first.path, second.path)
                                      .arg(possible));
    }

    const std::uint32_t seed = request.seed ? *request.seed : RandomSource::systemMillisecondsOfDay();
    bulk::NameDrawer drawer(first, second, seed);
    nameformat::NameWriter writer(request.format);
    return writeOut([&](Output &out) {
        out.write(writer.begin());
        QSet<QString> printed;
        quint64 drawsSinceNew = 0;
        // made advances only when a name is written, so under --unique a repeated draw just draws
        // again.
        for (quint64 made = 0; made < request.count;) {
            const QString name = drawer.next();
            if (request.unique) {
                const qsizetype before = printed.size();
                printed.insert(name);
                if (printed.size() == before) {
                    // Every possible name comes up long before this; the
                    // bound only keeps a stepping that missed one from
                    // running on for ever.
                    if (++drawsSinceNew > 1000 * quint64(printed.size()) + 1000000)
                        throw NoMoreNames{printed.size()};
                    continue;
                }
                // A new name resets the run of repeats, so the bound applies to consecutive
                // repeats only; with 50 names printed it is 1,050,000 draws.
                drawsSinceNew = 0;
            }
            out.write(writer.name(name));
            ++made;
        }
        out.write(writer.end());
    });
}

}  // namespace

// Help and version also go through writeOut, so a closed pipe ends them quietly too.
int run(const QStringList &arguments) {
    const ParsedArguments parsed = parseArguments(arguments);
    switch (parsed.action) {
    case ParsedArguments::Action::Help:
    case ParsedArguments::Action::Version: {
        const QString text = parsed.action == ParsedArguments::Action::Help ? helpText() : versionText();
        return writeOut([&](Output &out) { out.write(text.toUtf8()); });
    }
    case ParsedArguments::Action::UsageError:
        return fail(kUsageError, parsed.error + QStringLiteral("; vexotool --help lists the options"));
    case ParsedArguments::Action::Names: break;
    }
    return printNames(parsed.request);
}

}  // namespace commandline
