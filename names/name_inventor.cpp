#include "names/name_inventor.h"

#include <algorithm>

namespace invent {

namespace {

// The marks around an entry; a control character never stands in a learned
// entry, so they cannot be mistaken for one of its characters.
constexpr char16_t kStart = 0x0000;
constexpr char16_t kEnd = 0x0001;

// Back-off weight: the three-character context is left for the two-character
// one with the odds d * kBackoff : total, d being how many different
// characters followed it. A context seen once with one follower backs off one
// time in three, which is what makes an entry new; a context seen often keeps
// to what it knows.
constexpr std::uint64_t kBackoffTimes2 = 1;  // kBackoff = 1/2

constexpr std::uint64_t kContext2Mask = 0xFFFFFFFFull;
constexpr std::uint64_t kContext3Mask = 0xFFFFFFFFFFFFull;

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

size_t tableSizeFor(size_t items) {
    size_t size = 16;
    while (size < items * 2)
        size *= 2;
    return size;
}

// How often each key (a context and the character after it) was seen.
// Open addressing; key 0 marks an empty slot and never occurs, since the
// character after a context is never the start mark.
class CountTable {
public:
    CountTable() : slots_(1024) {}

    void add(std::uint64_t key) {
        size_t at = slotOf(key);
        if (slots_[at].key == 0) {
            slots_[at].key = key;
            if (++used_ * 2 > slots_.size()) {
                grow();
                at = slotOf(key);
            }
        }
        ++slots_[at].count;
    }

    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t count = 0;
    };
    std::vector<Slot> sorted() const {
        std::vector<Slot> out;
        out.reserve(used_);
        for (const Slot &slot : slots_)
            if (slot.key != 0)
                out.push_back(slot);
        std::sort(out.begin(), out.end(), [](const Slot &a, const Slot &b) { return a.key < b.key; });
        return out;
    }

private:
    size_t slotOf(std::uint64_t key) const {
        const size_t mask = slots_.size() - 1;
        size_t at = size_t(mix(key)) & mask;
        while (slots_[at].key != 0 && slots_[at].key != key)
            at = (at + 1) & mask;
        return at;
    }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot &slot : old)
            if (slot.key != 0)
                slots_[slotOf(slot.key)] = slot;
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

// The characters seen after each context of one length, ready to draw from.
class Contexts {
public:
    struct Context {
        std::uint32_t begin = 0, end = 0;  // into chars_ and cumulative_
        std::uint32_t total = 0;
    };

    void build(const CountTable &counts) {
        const std::vector<CountTable::Slot> seen = counts.sorted();
        chars_.reserve(seen.size());
        cumulative_.reserve(seen.size());
        std::vector<std::pair<std::uint64_t, Context>> contexts;
        for (const CountTable::Slot &slot : seen) {
            const std::uint64_t context = slot.key >> 16;
            if (contexts.empty() || contexts.back().first != context)
                contexts.push_back({context, {std::uint32_t(chars_.size()), std::uint32_t(chars_.size()), 0}});
            Context &c = contexts.back().second;
            c.total += slot.count;
            chars_.push_back(char16_t(slot.key & 0xFFFF));
            cumulative_.push_back(c.total);
            c.end = std::uint32_t(chars_.size());
        }
        keys_.assign(tableSizeFor(contexts.size()), 0);
        values_.resize(keys_.size());
        const size_t mask = keys_.size() - 1;
        for (const auto &[context, info] : contexts) {
            size_t at = size_t(mix(context)) & mask;
            while (keys_[at] != 0)
                at = (at + 1) & mask;
            keys_[at] = context | kUsed;
            values_[at] = info;
        }
    }

    const Context *find(std::uint64_t context) const {
        const size_t mask = keys_.size() - 1;
        for (size_t at = size_t(mix(context)) & mask; keys_[at] != 0; at = (at + 1) & mask)
            if (keys_[at] == (context | kUsed))
                return &values_[at];
        return nullptr;
    }

    char16_t draw(const Context &context, std::uint32_t r) const {
        std::uint32_t i = context.begin;
        while (cumulative_[i] <= r)
            ++i;
        return chars_[i];
    }

private:
    static constexpr std::uint64_t kUsed = 1ull << 63;  // contexts are at most 48 bits
    std::vector<std::uint64_t> keys_;
    std::vector<Context> values_;
    std::vector<char16_t> chars_;
    std::vector<std::uint32_t> cumulative_;
};

bool isVowel(QChar c) {
    if (c.unicode() < 0x80)
        return QByteArrayView("aeiouyAEIOUY").contains(char(c.unicode()));
    // The base letter of an accented one: "é" counts as "e".
    const QString decomposed = c.decomposition();
    const QChar base = (decomposed.isEmpty() ? c : decomposed.front()).toLower();
    return QStringView(u"aeiouyæœø").contains(base);
}

// The longest runs of consonants and of vowels in text.
struct Runs {
    int consonants = 0, vowels = 0;
};
Runs longestRuns(QStringView text) {
    Runs longest;
    int consonants = 0, vowels = 0;
    for (QChar c : text) {
        if (!c.isLetter()) {
            consonants = vowels = 0;
        } else if (isVowel(c)) {
            consonants = 0;
            longest.vowels = std::max(longest.vowels, ++vowels);
        } else {
            vowels = 0;
            longest.consonants = std::max(longest.consonants, ++consonants);
        }
    }
    return longest;
}

// Calls f(run, final) for each run of consonants an invented entry must have
// met in its list, with the letter before it: a run of three or more (final
// false), and a run of two or more that ends a word (final true). Such runs
// are where a chain that joins two entries makes what no one can say
// ("Swiftble", "Tinderlby", "Hawksth").
template <class F>
void consonantClusters(QStringView text, F &&f) {
    qsizetype start = 0, length = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && text[i].isLetter();
        if (letter && !isVowel(text[i])) {
            if (length++ == 0)
                start = i;
            continue;
        }
        // With the letter before it: where two entries were joined, a run
        // the list knows after one vowel may be new after another.
        const qsizetype from = std::max<qsizetype>(start - 1, 0);
        if (length >= 3)
            f(text.mid(from, i - from), false);
        if (length >= 2 && !letter)
            f(text.mid(from, i - from), true);
        length = 0;
    }
}

// A set of 64-bit hashes, open-addressed; 0 marks an empty slot.
bool insertHash(std::vector<std::uint64_t> &table, std::uint64_t hash, size_t &used) {
    if ((used + 1) * 2 > table.size()) {
        std::vector<std::uint64_t> old(std::max<size_t>(table.size() * 2, 64), 0);
        old.swap(table);
        size_t ignored = 0;
        for (std::uint64_t h : old)
            if (h != 0)
                insertHash(table, h, ignored);
    }
    const size_t mask = table.size() - 1;
    size_t at = size_t(hash) & mask;
    while (table[at] != 0) {
        if (table[at] == hash)
            return false;
        at = (at + 1) & mask;
    }
    table[at] = hash;
    ++used;
    return true;
}

// A set of hashes of a size known beforehand, kept small so that lists of a
// million entries stay in the processor's caches as far as they can: each
// slot holds 32 bits of the hash beside the bits that chose the slot. Two
// texts may then share a slot's value (about once in 2^32 times the slots),
// which only ever makes an invented entry be refused as known.
class FixedHashSet {
public:
    void reserve(size_t items) { slots_.assign(tableSizeFor(items), 0); }
    bool insert(std::uint64_t hash) {
        const size_t mask = slots_.size() - 1;
        const std::uint32_t value = std::uint32_t(hash >> 32) | 1u;
        size_t at = size_t(hash) & mask;
        while (slots_[at] != 0) {
            if (slots_[at] == value)
                return false;
            at = (at + 1) & mask;
        }
        slots_[at] = value;
        return true;
    }
    bool contains(std::uint64_t hash) const {
        if (slots_.empty())
            return false;
        const size_t mask = slots_.size() - 1;
        const std::uint32_t value = std::uint32_t(hash >> 32) | 1u;
        for (size_t at = size_t(hash) & mask; slots_[at] != 0; at = (at + 1) & mask)
            if (slots_[at] == value)
                return true;
        return false;
    }

private:
    std::vector<std::uint32_t> slots_;
};

bool containsHash(const std::vector<std::uint64_t> &table, std::uint64_t hash) {
    if (table.empty())
        return false;
    const size_t mask = table.size() - 1;
    for (size_t at = size_t(hash) & mask; table[at] != 0; at = (at + 1) & mask)
        if (table[at] == hash)
            return true;
    return false;
}

bool holdsControl(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

}  // namespace

// Word parts no invented entry may hold, whatever the list: a chain that
// meets them by chance makes a slur or an obscenity out of harmless names.
constexpr const char16_t *kRefused[] = {u"fuck", u"shit", u"cunt", u"slut", u"whore", u"nigg", u"fag", u"rape",
                                        u"piss", u"dick", u"cock", u"twat", u"wank", u"bitch", u"penis", u"vagin",
                                        u"anus", u"porn", u"nazi", u"hitler", u"kike", u"spic", u"dyke", u"tits",
                                        u"crap", u"fart", u"turd", u"poop", u"lewd"};

bool refused(const QString &text) {
    const QString lower = text.toLower();
    for (const char16_t *part : kRefused)
        if (lower.contains(QStringView(part)))
            return true;
    return false;
}

// Entries shorter than this are not looked for inside an invented one.
constexpr int kShortestPart = 4;

// A run of consonants, without case, told apart by where it stands.
std::uint64_t clusterHash(QStringView run, bool final) {
    const std::uint64_t h = NameModel::foldedHash(run);
    return final ? (mix(h + 1) | 1) : h;
}

struct NameModel::Data {
    FixedHashSet entries;  // foldedHash() of each entry
    size_t entryCount = 0;
    qsizetype shortestOfAll = 0;  // of every entry, learned or not
    // foldedHash() of each entry learned, cut short by one or two characters.
    FixedHashSet truncated;
    int phrases = 0, learned = 0;
    bool wordsOnly = false, openings = false;
    QString opening;  // the first entry that opens a phrase
    int shortest = 0, longest = 0, floor = 0;
    Runs runs;
    std::vector<std::uint64_t> clusters;  // consonantClusters() of the entries learned
    size_t clusterCount = 0;
    Contexts order2, order3;
};

std::uint64_t NameModel::foldedHash(QStringView text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        h ^= u < 0x80 ? (u >= 'A' && u <= 'Z' ? u + 32 : u) : c.toCaseFolded().unicode();
        h *= 0x100000001b3ull;
    }
    h = mix(h ^ std::uint64_t(text.size()));
    return h == 0 ? 1 : h;
}

NameModel::NameModel(const std::vector<QString> &entries) : d_(std::make_unique<Data>()) {
    // The entries as learned, each once; the phrases (entries holding a
    // blank) apart from the words.
    std::vector<QStringView> words, phrases;
    d_->entries.reserve(entries.size());
    for (const QString &raw : entries) {
        const QStringView entry = QStringView(raw).trimmed();
        if (entry.isEmpty() || holdsControl(entry))
            continue;
        if (!d_->entries.insert(foldedHash(entry)))
            continue;
        d_->shortestOfAll = d_->entryCount++ == 0 ? entry.size() : std::min(d_->shortestOfAll, entry.size());
        (entry.contains(QLatin1Char(' ')) ? phrases : words).push_back(entry);
    }
    d_->phrases = int(phrases.size());
    size_t openings = 0;
    for (QStringView phrase : phrases) {
        const QStringView last = phrase.mid(phrase.lastIndexOf(QLatin1Char(' ')) + 1);
        const bool opening = !last.isEmpty() && last.front().isLower();
        if (opening && openings++ == 0)
            d_->opening = phrase.toString();
    }
    d_->openings = 4 * phrases.size() >= d_->entryCount && 2 * openings > phrases.size();
    // Phrases beside words are set forms ("the Beloved", "Order of the") that
    // a character chain only garbles: such a list is learned from its words.
    d_->wordsOnly = !phrases.empty() && words.size() >= size_t(kMinimumEntries);
    d_->learned = int(words.size() + (d_->wordsOnly ? 0 : phrases.size()));

    // The lengths first: the shortest words are the likeliest to be words of
    // a language ("Hall", "Wick", "Chant", "Sleet", "Burner"), so an invented
    // entry is longer than the median entry learned, when the list allows it.
    std::vector<int> lengths;
    lengths.reserve(size_t(d_->learned));
    const auto learned = [&](auto &&f) {
        for (QStringView entry : words)
            f(entry);
        if (!d_->wordsOnly)
            for (QStringView entry : phrases)
                f(entry);
    };
    learned([&](QStringView entry) { lengths.push_back(int(entry.size())); });
    if (!lengths.empty()) {
        const auto [shortest, longest] = std::minmax_element(lengths.begin(), lengths.end());
        d_->shortest = *shortest;
        d_->longest = *longest;
        auto middle = lengths.begin() + qsizetype(lengths.size() / 2);
        std::nth_element(lengths.begin(), middle, lengths.end());
        d_->floor = std::clamp(*middle + 1, d_->shortest, d_->longest);
    }

    CountTable counts2, counts3;
    d_->truncated.reserve(2 * size_t(d_->learned));
    learned([&](QStringView entry) {
        // Only a cut entry as long as an invented one can be is kept.
        const qsizetype shortestCut = std::max<qsizetype>(kShortestPart, d_->floor);
        for (qsizetype cut = 1; cut <= 2 && entry.size() - cut >= shortestCut; ++cut)
            d_->truncated.insert(foldedHash(entry.left(entry.size() - cut)));
        consonantClusters(entry, [&](QStringView run, bool final) {
            insertHash(d_->clusters, clusterHash(run, final), d_->clusterCount);
        });
        const Runs runs = longestRuns(entry);
        d_->runs.consonants = std::max(d_->runs.consonants, runs.consonants);
        d_->runs.vowels = std::max(d_->runs.vowels, runs.vowels);

        std::uint64_t context = 0;  // the last three characters, start marks before the first
        for (qsizetype i = 0; i <= entry.size(); ++i) {
            const char16_t c = i < entry.size() ? entry[i].unicode() : kEnd;
            counts3.add((context << 16) | c);
            counts2.add(((context & kContext2Mask) << 16) | c);
            context = ((context << 16) | c) & kContext3Mask;
        }
    });
    d_->order2.build(counts2);
    d_->order3.build(counts3);
}

NameModel::~NameModel() = default;
NameModel::NameModel(NameModel &&) noexcept = default;
NameModel &NameModel::operator=(NameModel &&) noexcept = default;

int NameModel::entryCount() const { return int(d_->entryCount); }
int NameModel::learnedCount() const { return d_->learned; }
int NameModel::phraseCount() const { return d_->phrases; }
bool NameModel::wordsOnly() const { return d_->wordsOnly; }

QString NameModel::phraseOpening() const { return d_->opening; }

NameModel::Refusal NameModel::refusal() const {
    if (d_->learned < kMinimumEntries)
        return Refusal::TooFewEntries;
    return d_->openings ? Refusal::PhraseOpenings : Refusal::None;
}
int NameModel::shortestLength() const { return d_->shortest; }
int NameModel::longestLength() const { return d_->longest; }

bool NameModel::isEntry(QStringView text) const { return d_->entries.contains(foldedHash(text)); }

std::optional<QString> NameModel::attempt(RandomSource &random) const {
    QString out;
    out.reserve(d_->longest);
    std::uint64_t context = 0;
    for (;;) {
        const Contexts::Context *three = d_->order3.find(context);
        const Contexts *from = &d_->order3;
        const Contexts::Context *chosen = three;
        if (three) {
            const std::uint64_t distinct = three->end - three->begin;
            const std::uint64_t stay = 2 * std::uint64_t(three->total);
            if (random.draw(std::uint32_t(stay + kBackoffTimes2 * distinct)) >= stay)
                chosen = nullptr;
        }
        if (!chosen) {
            from = &d_->order2;
            chosen = d_->order2.find(context & kContext2Mask);
            if (!chosen)
                return std::nullopt;  // cannot happen: every two-character context was learned
        }
        const char16_t c = from->draw(*chosen, random.draw(chosen->total));
        if (c == kEnd)
            break;
        if (out.size() >= d_->longest)
            return std::nullopt;
        out += QChar(c);
        context = ((context << 16) | c) & kContext3Mask;
    }
    if (out.size() < d_->floor || isEntry(out) || d_->truncated.contains(foldedHash(out)))
        return std::nullopt;
    // An entry of the list with a little put before or after it is not new:
    // an entry that makes two thirds of it or more ("the Barrowmere",
    // "Homunculusk"). Less than that is a new compound; a list that holds
    // every short name (a million of them) still gives longer ones.
    const qsizetype shortestPart =
        std::max({qsizetype(kShortestPart), d_->shortestOfAll, (2 * out.size() + 2) / 3});
    for (qsizetype length = shortestPart; length < out.size(); ++length)
        if (isEntry(QStringView(out).left(length)) || isEntry(QStringView(out).right(length)))
            return std::nullopt;
    const Runs runs = longestRuns(out);
    if (runs.consonants > d_->runs.consonants || runs.vowels > d_->runs.vowels || refused(out))
        return std::nullopt;
    bool unknownCluster = false;
    consonantClusters(out, [&](QStringView run, bool final) {
        unknownCluster = unknownCluster || !containsHash(d_->clusters, clusterHash(run, final));
    });
    if (unknownCluster)
        return std::nullopt;
    return out;
}

Batch::Batch(const NameModel &model, RandomSource &random) : model_(model), random_(random) {}

bool Batch::insert(std::uint64_t hash) {
    size_t used = size_t(made_);
    const bool added = insertHash(hashes_, hash, used);
    made_ = int(used);
    return added;
}

std::optional<QString> Batch::next() {
    if (exhausted_ || !model_.canInvent())
        return std::nullopt;
    // A new entry usually comes within a few attempts; when thousands in a
    // row give none, the list has given what it can.
    const int patience = 2000 + 20 * made_;
    for (int failed = 0; failed < patience; ++failed) {
        std::optional<QString> entry = model_.attempt(random_);
        if (entry && insert(NameModel::foldedHash(*entry)))
            return entry;
    }
    exhausted_ = true;
    return std::nullopt;
}

}  // namespace invent
