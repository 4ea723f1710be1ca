#pragma once
// Every name the generate button can make from two lists, and how often.
//
// One click re-seeds the random source from the clock before each of its two
// draws. The two re-seedings follow each other within far less than a
// millisecond, so both normally read the same clock value t and scale the same
// next state x = t * 134775813 + 1 (mod 2^32): k1 = floor(x * (count1 + 1) / 2^32)
// and k2 = floor(x * (count2 + 1) / 2^32). A click's outcome therefore depends
// only on t and the two counts, and a day's 86,400,000 clock values give every
// outcome there is. (A click whose two re-seedings straddle a millisecond is
// the rare exception and is not counted here.)
//
// The tally walks the scaled values instead of the clock values: the draws
// change only at the thresholds ceil(k * 2^32 / (count + 1)), and how many
// clock values send x below a threshold is a sum of floors that takes a few
// dozen steps, so a whole day costs a few hundred such sums.
#include <QString>
#include <cstdint>
#include <vector>

class LineSource;

namespace namegen {

inline constexpr std::uint32_t kClockValuesPerDay = 86'400'000;

// Clock values begin to end - 1 (milliseconds of the day).
struct ClockRange {
    std::uint32_t begin = 0;
    std::uint32_t end = kClockValuesPerDay;
};

// One outcome of a click: the entry number shown in each pane (1 to the slot
// limit), 0 for a pane left as it was (a draw of 0 or past the slot limit).
struct ClickOutcome {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint64_t clicks = 0;  // the number of clock values that give it
    bool operator==(const ClickOutcome &) const = default;
};

// The outcomes of one click for every clock value in the range, with the
// counts as the count fields would show them; ordered by first, then second
// entry, each outcome once. Outcomes no clock value gives are left out.
std::vector<ClickOutcome> tallyClicks(std::int32_t count1, std::int32_t count2, ClockRange range = {});

struct ReachableName {
    std::uint32_t first = 0;   // entry number in list 1 (from 1)
    std::uint32_t second = 0;  // entry number in list 2 (from 1)
    QString text1, text2;
    std::uint64_t clicks = 0;
};

struct NameSet {
    // The clicks that change both panes: the names a user sees. List order.
    std::vector<ReachableName> names;
    std::uint64_t clicks = 0;            // all clock values of the range
    std::uint64_t firstUnchanged = 0;    // clicks that leave pane 1 as it was
    std::uint64_t secondUnchanged = 0;   // clicks that leave pane 2 as it was
    std::uint64_t bothUnchanged = 0;
    // Entry numbers (from 1, up to the count but within the slot limit) that no
    // name shows. Entries past the slot limit are never drawn at all.
    std::vector<std::uint32_t> unreachable1, unreachable2;
};

// The names two lists give at the counts their count fields show.
NameSet reachableNames(LineSource &list1, std::int32_t count1, LineSource &list2, std::int32_t count2,
                       ClockRange range = {});

}  // namespace namegen
