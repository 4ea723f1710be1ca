#pragma once
// One click on the generate button: an entry of each word list, drawn with the
// count field's number as the bound, into line 0 of its result pane.
#include <QString>
#include <cstdint>

class LineModel;
class LineSource;
class RandomSource;

namespace namegen {

// Entries past these draw slots are never drawn (list 1 and list 2 differ).
inline constexpr std::uint32_t kSlotsList1 = 150;
inline constexpr std::uint32_t kSlotsList2 = 160;

struct Side {
    const QString &countText;  // what the count field holds at the click
    LineSource &list;  // the list pane's lines
    LineModel &result;
    std::uint32_t slotLimit;
};

// Draws k from 0 to count (count + 1 taken as unsigned 32-bit); 1 to slotLimit
// copies entry k - 1 into line 0 of the result, anything else leaves it alone.
// Throws Failure::notAnInteger when the count text is not a whole number.
void drawInto(RandomSource &random, const Side &side);

// Both sides in order, each re-seeding first. A failure at side 2 leaves what
// side 1 wrote.
void generate(RandomSource &random, const Side &first, const Side &second);

}  // namespace namegen
