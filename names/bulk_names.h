#pragma once
// Many names from one pair of word lists. One random source is seeded once and
// steps on from draw to draw, so the names are independent of each other and
// the same seed draws the same names.
//
// Each half is drawn as the generate button draws it: k from 0 to the list's
// count, and entry k - 1 when k lies within the list's draw slots. A draw of 0
// or past the slots, which leaves the window's result pane as it was, is drawn
// again here, so every name holds a newly drawn entry of each list.
#include "generator/random_source.h"
#include "names/bulk_word_lists.h"

#include <QSet>
#include <QString>
#include <cstdint>

namespace bulk {

class NameDrawer {
public:
    // Both lists must hold at least one drawable entry.
    NameDrawer(const DrawableList &first, const DrawableList &second, std::uint32_t seed);
    QString next();

private:
    const DrawableList &first_, &second_;
    RandomSource random_;
};

// One entry of the list as the generate button draws it, a draw of 0 or past
// the slots drawn again. The list must hold at least one drawable entry.
const QString &drawEntry(RandomSource &random, const DrawableList &list);

// Every different name the two lists can give.
QSet<QString> possibleNames(const DrawableList &first, const DrawableList &second);

}  // namespace bulk
