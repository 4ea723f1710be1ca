#include "names/bulk_names.h"

#include "names/shown_name.h"

namespace bulk {

NameDrawer::NameDrawer(const DrawableList &first, const DrawableList &second, std::uint32_t seed)
    : first_(first), second_(second), random_([] { return std::uint32_t(0); }) {
    random_.setSeed(seed);
}

const QString &drawEntry(RandomSource &random, const DrawableList &list) {
    // The bound is the count plus one, as the window's count field gives it;
    // every k of 1 to entries.size() is as likely as in the window.
    const std::uint32_t bound = std::uint32_t(list.count) + 1u;
    for (;;) {
        const std::uint32_t k = random.draw(bound);
        if (k >= 1 && k <= list.entries.size())
            return list.entries[k - 1];
    }
}

QString NameDrawer::next() {
    const QString &first = drawEntry(random_, first_);
    return names::shownName(first, drawEntry(random_, second_));
}

QSet<QString> possibleNames(const DrawableList &first, const DrawableList &second) {
    QSet<QString> names;
    names.reserve(qsizetype(first.entries.size() * second.entries.size()));
    for (const QString &a : first.entries)
        for (const QString &b : second.entries)
            names.insert(names::shownName(a, b));
    return names;
}

}  // namespace bulk
