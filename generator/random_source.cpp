/*
 * Steps a 32-bit seed by the linear congruential rule, re-seeding it from a clock that tests can
 * replace.
 */
#include "generator/random_source.h"

#include <QDateTime>

RandomSource::RandomSource() : clock_(&RandomSource::systemMillisecondsOfDay) {}

RandomSource::RandomSource(Clock clock) : clock_(std::move(clock)) {}

void RandomSource::reseed() { seed_ = clock_(); }

std::uint32_t RandomSource::draw(std::uint32_t n) {
    seed_ = seed_ * kMultiplier + kIncrement;
    // The high 32 bits of seed * n: seed 2^31 with n 10 gives 5, and n 0 always gives 0.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
}

std::uint32_t RandomSource::systemMillisecondsOfDay() {
    return static_cast<std::uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}
