#pragma once
// Names with invented halves: each invented half learned from every entry of
// its own list (names/name_inventor.h), the other half, if any, drawn from its
// list as the generate button draws it (names/bulk_names.h). One random source
// is seeded once and steps on through both halves and all the names, so the
// same seed and lists give the same names. No invented half comes twice, so
// no name does.
#include "generator/random_source.h"
#include "names/bulk_word_lists.h"
#include "names/name_inventor.h"

#include <QString>
#include <optional>

namespace invent {

// Which halves are invented.
enum class Invented { Both, First, Second };

class NameMaker {
public:
    // The lists must outlive the maker. A list to invent from is learned
    // from its allEntries, or from its drawable entries when those are empty.
    NameMaker(const bulk::DrawableList &first, const bulk::DrawableList &second, Invented invented,
              std::uint32_t seed);
    NameMaker(const NameMaker &) = delete;
    NameMaker &operator=(const NameMaker &) = delete;

    // The model of list 1 or 2 when that half is invented, else null.
    const NameModel *model(int list) const;
    // The first list invented from whose model cannot invent; 0 when none.
    int refusingList() const;

    // The next name; nullopt when an invented half has no new entry left
    // (exhaustedList() says which). Only when refusingList() is 0, and a
    // drawn half's list holds a drawable entry.
    std::optional<QString> next();
    int exhaustedList() const { return exhausted_; }

private:
    const bulk::DrawableList &first_, &second_;
    RandomSource random_;
    std::optional<NameModel> model1_, model2_;
    std::optional<Batch> batch1_, batch2_;
    int exhausted_ = 0;
};

}  // namespace invent
