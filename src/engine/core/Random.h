#pragma once

#include <cstdint>
#include <iterator>

namespace qalam {

/// A seeded generator (SplitMix64) that draws the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A whole number from `low` to `high`, both included.
    int Int(int low, int high);

    /// `Int`, for arithmetic with positions and times.
    float Whole(int low, int high) { return static_cast<float>(Int(low, high)); }

    /// A real number from `low` up to `high`.
    float Real(float low, float high);

    /// Any one element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state;
};

}  // namespace qalam
