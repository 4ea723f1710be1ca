/*
 * Parses each side's count field, re-seeds, draws a number bounded by count + 1 and copies the
 * matching list entry into that side's result pane.
 */
#include "generator/name_generator.h"

#include "generator/count_field.h"
#include "generator/line_model.h"
#include "generator/line_source.h"
#include "generator/random_source.h"

namespace namegen {

void drawInto(RandomSource &random, const Side &side) {
    const std::int32_t count = countfield::parse(side.countText);
    random.reseed();
    // A count of -1 wraps the bound to 0, so draw returns 0 and the pane stays as it was.
    const std::uint32_t k = random.draw(static_cast<std::uint32_t>(count) + 1u);
    if (k >= 1 && k <= side.slotLimit)
        side.result.replace(0, side.list.line(static_cast<int>(k - 1)));
}

void generate(RandomSource &random, const Side &first, const Side &second) {
    drawInto(random, first);
    drawInto(random, second);
}

}  // namespace namegen
