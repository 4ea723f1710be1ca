#pragma once
// Inventing entries in the style of a word list: a character model learned
// from the list's entries as they stand (letters with their accents,
// apostrophes, hyphens, inner blanks, capitals), then new entries drawn from
// it. (A list that holds phrases beside words is learned from its words; see
// NameModel::wordsOnly().)
//
// The model is a Markov chain over characters, of order up to 3, with start
// and end marks: each character is drawn from what followed the three before
// it in the list, and now and then, where those three were followed by few
// different characters, from what followed the last two alone (Witten-Bell
// style back-off). It never backs off further, so every run of three
// characters of an invented entry (the marks counted) stands somewhere in the
// list: an entry sounds like its list and not like a random mix of its letters.
//
// An invented entry is never an entry of the list (compared without case),
// nor an entry with a little put before or after it (an entry of four
// characters or more that makes two thirds of it), nor one cut short by a
// character or two; it is as long as the entries learned can be (no longer
// than the longest, no shorter than their median length: the shortest words
// are the likeliest to be words of a language); it never comes twice in one
// batch; it holds no run of consonants or of vowels longer than the list's,
// no run of three consonants or more that no entry holds, no run of two or
// more ending a word that ends no entry's word, and no word part of a small
// list of slurs and obscenities. The draws come from the program's random source,
// so the same seed invents the same entries.
#include "generator/random_source.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace invent {

// A list needs this many different entries to be learned from; fewer give
// back mostly the list's own entries, or nothing.
inline constexpr int kMinimumEntries = 10;

class NameModel {
public:
    // Learns from the entries: blanks at either end are trimmed, empty entries
    // and entries holding a control character are left out, and an entry that
    // comes twice (without case) counts once.
    explicit NameModel(const std::vector<QString> &entries);
    ~NameModel();
    NameModel(NameModel &&) noexcept;
    NameModel &operator=(NameModel &&) noexcept;

    // The different entries of the list (without case), and those learned from.
    int entryCount() const;
    int learnedCount() const;
    // Why the model cannot invent: too few entries learned (fewer than
    // kMinimumEntries), or a list of openings of phrases: a quarter of its
    // entries or more are phrases, most of them ending in a word without a
    // capital ("Order of the", "Beyond the"), meant to lead into the other
    // list. Its words are words of a language ("Silent", "Gilded"), which a
    // chain of characters only misspells ("Whisperal", "Gemcuttered").
    enum class Refusal { None, TooFewEntries, PhraseOpenings };
    Refusal refusal() const;
    // The list's first entry that opens a phrase ("Order of the"); "" if none.
    QString phraseOpening() const;
    bool canInvent() const { return refusal() == Refusal::None; }
    // The entries holding an inner blank. When the list also holds at least
    // kMinimumEntries entries of one word, it is learned from those alone and
    // invents words: a chain of characters garbles set phrases ("the
    // Beloved", "Order of the") into near-words.
    int phraseCount() const;
    bool wordsOnly() const;
    int shortestLength() const;
    int longestLength() const;

    // Whether text is an entry of the list, compared without case.
    bool isEntry(QStringView text) const;
    // The hash isEntry() compares by: equal for texts equal without case.
    static std::uint64_t foldedHash(QStringView text);

    // One attempt: a new entry, or nullopt when this draw gave an entry of
    // the list, one of the wrong length or one the filters refuse.
    // Only for a model that canInvent().
    std::optional<QString> attempt(RandomSource &random) const;

    struct Data;

private:
    std::unique_ptr<Data> d_;
};

// One batch of invented entries: none comes twice. After a long run of
// attempts that found nothing new, the model is taken as exhausted.
class Batch {
public:
    Batch(const NameModel &model, RandomSource &random);

    // The next new entry, or nullopt when no further one was found.
    std::optional<QString> next();
    int made() const { return made_; }

private:
    // Adds the entry's hash (without case) to the batch; false when it was there.
    bool insert(std::uint64_t hash);

    const NameModel &model_;
    RandomSource &random_;
    std::vector<std::uint64_t> hashes_;  // open addressing; 0 is an empty slot
    int made_ = 0;
    bool exhausted_ = false;
};

}  // namespace invent
