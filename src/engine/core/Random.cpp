/*
 * Draws every number from one 64-bit state that each draw advances, so the order of calls decides
 * what a caller gets.
 */
#include "engine/core/Random.h"

namespace qalam {

int Random::Int(int low, int high) {
    // An empty or reversed range gives `low` and leaves the state where it was.
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::Real(float low, float high) {
    constexpr int mantissaBits = 24;
    return low + (high - low) * static_cast<float>(next() >> (64 - mantissaBits)) / (1 << mantissaBits);
}

std::uint64_t Random::next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace qalam
