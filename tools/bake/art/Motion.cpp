/*
 * Finds the track of a part's property and works out its value at a fraction of the animation.
 */
#include "art/Motion.h"

#include <algorithm>

#include "engine/core/Vec2.h"

namespace bake {

float Keys::At(float fraction) const {
    // There must be a key. Where two share a fraction the later one wins, and `next` lies strictly
    // beyond, so the division below has no zero divisor.
    const auto next = std::ranges::upper_bound(keys, fraction, {}, &Key::fraction);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || easing == Easing::stepped) return last.value;
    const float way = (fraction - last.fraction) / (next->fraction - last.fraction);
    // Smooth easing starts and ends slowly: a quarter of the way gives 0.15625.
    return std::lerp(last.value, next->value, easing == Easing::smooth ? way * way * (3 - 2 * way) : way);
}

float Wave::At(float fraction) const {
    return around + amplitude * std::sin(2 * qalam::pi * (fraction * cycles + phase));
}

const Track* Motion::Find(std::size_t part, Property property) const {
    const auto found = tracks.find({part, property});
    return found == tracks.end() ? nullptr : &found->second;
}

float Motion::Value(std::size_t part, Property property, float fraction, float untracked) const {
    const Track* track = Find(part, property);
    return track ? std::visit([fraction](const auto& values) { return values.At(fraction); }, *track) : untracked;
}

}  // namespace bake
