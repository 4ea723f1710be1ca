#pragma once
// The generator's random source: one unsigned 32-bit seed, re-seeded from the
// UTC time of day in milliseconds and stepped by a linear congruential rule.
#include <cstdint>
#include <functional>

class RandomSource {
public:
    // The linear congruential step: seed := seed * kMultiplier + kIncrement (mod 2^32).
    static constexpr std::uint32_t kMultiplier = 134775813u;
    static constexpr std::uint32_t kIncrement = 1u;

    // Milliseconds since midnight, UTC (0 to 86,399,999).
    using Clock = std::function<std::uint32_t()>;

    RandomSource();                      // reads the system clock
    explicit RandomSource(Clock clock);  // for tests: a clock of one's own

    void reseed();
    // seed := seed * 134775813 + 1 (mod 2^32); returns floor(seed * n / 2^32).
    std::uint32_t draw(std::uint32_t n);

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    static std::uint32_t systemMillisecondsOfDay();

private:
    Clock clock_;
    std::uint32_t seed_ = 0;
};
