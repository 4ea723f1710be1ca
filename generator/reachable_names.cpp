#include "generator/reachable_names.h"

#include "generator/line_source.h"
#include "generator/name_generator.h"
#include "generator/random_source.h"

#include <algorithm>
#include <map>
#include <utility>

namespace namegen {

namespace {

constexpr std::uint64_t kStates = std::uint64_t(1) << 32;

// Sum of floor((a * i + b) / m) for i from 0 to n - 1, for a, b, m below 2^62
// and a * n + b below 2^64.
std::uint64_t floorSum(std::uint64_t n, std::uint64_t m, std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    while (true) {
        if (a >= m) {
            sum += n * (n - 1) / 2 * (a / m);
            a %= m;
        }
        if (b >= m) {
            sum += n * (b / m);
            b %= m;
        }
        const std::uint64_t top = a * n + b;
        if (top < m)
            return sum;
        n = top / m;
        b = top % m;
        std::swap(m, a);
    }
}

// How many clock values of the range send the next state below bound
// (0 <= bound <= 2^32). With y = t * multiplier + increment,
// [y mod 2^32 < bound] = floor(y / 2^32) - floor((y + 2^32 - bound) / 2^32) + 1.
std::uint64_t clockValuesBelow(ClockRange range, std::uint64_t bound) {
    const std::uint64_t n = range.end - range.begin;
    const std::uint64_t a = RandomSource::kMultiplier;
    const std::uint64_t y0 = a * range.begin + RandomSource::kIncrement;
    return n + floorSum(n, kStates, a, y0) - floorSum(n, kStates, a, y0 + kStates - bound);
}

// The states where a draw with this bound (count + 1, unsigned) moves to the
// next result: x >= ceil(k * 2^32 / bound) gives k or more. Results past the
// slot limit all leave the pane alone, so the thresholds stop after it.
std::vector<std::uint64_t> thresholds(std::uint32_t bound, std::uint32_t slotLimit) {
    std::vector<std::uint64_t> out;
    for (std::uint64_t k = 1; k < bound && k <= std::uint64_t(slotLimit) + 1; ++k)
        out.push_back((k * kStates + bound - 1) / bound);
    return out;
}

std::uint32_t shownEntry(std::uint32_t drawn, std::uint32_t slotLimit) { return drawn <= slotLimit ? drawn : 0; }

}  // namespace

std::vector<ClickOutcome> tallyClicks(std::int32_t count1, std::int32_t count2, ClockRange range) {
    const std::uint32_t bound1 = static_cast<std::uint32_t>(count1) + 1u;
    const std::uint32_t bound2 = static_cast<std::uint32_t>(count2) + 1u;
    const std::vector<std::uint64_t> steps1 = thresholds(bound1, kSlotsList1);
    const std::vector<std::uint64_t> steps2 = thresholds(bound2, kSlotsList2);

    // Walk the states from 0 to 2^32 through the thresholds of both draws; in
    // between, both draws are constant.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint64_t> tally;
    std::uint32_t k1 = 0, k2 = 0;
    std::size_t next1 = 0, next2 = 0;
    std::uint64_t from = 0;
    std::uint64_t below = 0;
    while (from < kStates) {
        const std::uint64_t to = std::min(next1 < steps1.size() ? steps1[next1] : kStates,
                                          next2 < steps2.size() ? steps2[next2] : kStates);
        if (to > from) {
            const std::uint64_t belowTo = clockValuesBelow(range, to);
            if (belowTo > below)
                tally[{shownEntry(k1, kSlotsList1), shownEntry(k2, kSlotsList2)}] += belowTo - below;
            below = belowTo;
        }
        from = to;
        for (; next1 < steps1.size() && steps1[next1] == from; ++next1)
            ++k1;
        for (; next2 < steps2.size() && steps2[next2] == from; ++next2)
            ++k2;
    }

    std::vector<ClickOutcome> outcomes;
    outcomes.reserve(tally.size());
    for (const auto &[entries, clicks] : tally)
        outcomes.push_back({entries.first, entries.second, clicks});
    return outcomes;
}

NameSet reachableNames(LineSource &list1, std::int32_t count1, LineSource &list2, std::int32_t count2,
                       ClockRange range) {
    NameSet set;
    // Entry numbers up to the count, and never past the slot limit.
    const auto entries = [](std::int32_t count, std::uint32_t slotLimit) {
        return std::size_t(std::min<std::int64_t>(std::max(count, 0), slotLimit)) + 1;
    };
    std::vector<bool> seen1(entries(count1, kSlotsList1)), seen2(entries(count2, kSlotsList2));
    for (const ClickOutcome &o : tallyClicks(count1, count2, range)) {
        set.clicks += o.clicks;
        if (o.first == 0)
            set.firstUnchanged += o.clicks;
        if (o.second == 0)
            set.secondUnchanged += o.clicks;
        if (o.first == 0 && o.second == 0)
            set.bothUnchanged += o.clicks;
        if (o.first == 0 || o.second == 0)
            continue;
        set.names.push_back({o.first, o.second, list1.line(int(o.first - 1)), list2.line(int(o.second - 1)), o.clicks});
        if (o.first < seen1.size())
            seen1[o.first] = true;
        if (o.second < seen2.size())
            seen2[o.second] = true;
    }
    for (std::uint32_t k = 1; k < seen1.size(); ++k)
        if (!seen1[k])
            set.unreachable1.push_back(k);
    for (std::uint32_t k = 1; k < seen2.size(); ++k)
        if (!seen2[k])
            set.unreachable2.push_back(k);
    return set;
}

}  // namespace namegen
