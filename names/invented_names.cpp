/*
 * Builds each name from two halves, joined by names::shownName. A half is either invented by a
 * Batch over a NameModel learned from its list, or drawn from the list with bulk::drawEntry. All
 * of it uses the single random_. Once a batch runs dry, exhausted_ records which list it was and
 * every later call returns nullopt.
 */
#include "names/invented_names.h"

#include "names/bulk_names.h"
#include "names/shown_name.h"

namespace invent {

namespace {

const std::vector<QString> &learnedFrom(const bulk::DrawableList &list) {
    return list.allEntries.empty() ? list.entries : list.allEntries;
}

}  // namespace

NameMaker::NameMaker(const bulk::DrawableList &first, const bulk::DrawableList &second, Invented invented,
                     std::uint32_t seed)
    : first_(first), second_(second), random_([] { return std::uint32_t(0); }) {
    // The seed is set before either Batch is built around random_, so every draw follows from
    // seed.
    random_.setSeed(seed);
    if (invented != Invented::Second) {
        model1_.emplace(learnedFrom(first));
        batch1_.emplace(*model1_, random_);
    }
    if (invented != Invented::First) {
        model2_.emplace(learnedFrom(second));
        batch2_.emplace(*model2_, random_);
    }
}

const NameModel *NameMaker::model(int list) const {
    const std::optional<NameModel> &m = list == 1 ? model1_ : model2_;
    return m ? &*m : nullptr;
}

int NameMaker::refusingList() const {
    for (int list : {1, 2})
        if (model(list) && !model(list)->canInvent())
            return list;
    return 0;
}

// Half 1 is always drawn before half 2, which keeps the random sequence the same for equal seeds.
// If half 1 fails, half 2 is not drawn.
std::optional<QString> NameMaker::next() {
    if (exhausted_ != 0)
        return std::nullopt;
    const auto half = [this](int list) -> std::optional<QString> {
        std::optional<Batch> &batch = list == 1 ? batch1_ : batch2_;
        if (!batch)
            return bulk::drawEntry(random_, list == 1 ? first_ : second_);
        std::optional<QString> entry = batch->next();
        if (!entry)
            exhausted_ = list;
        return entry;
    };
    const std::optional<QString> a = half(1);
    if (!a)
        return std::nullopt;
    const std::optional<QString> b = half(2);
    if (!b)
        return std::nullopt;
    return names::shownName(*a, *b);
}

}  // namespace invent
