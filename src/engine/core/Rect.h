/*
 * Box arithmetic on a corner and a size, from which the other edges and the centre are worked out
 * on demand. Nothing here corrects a negative size.
 */
#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

namespace qalam {

/// An upright rectangle by its top left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }

    /// The edges are outside.
    constexpr bool Contains(Vec2 point) const {
        return point.x > x && point.x < Right() && point.y > y && point.y < Bottom();
    }

    // Touching edges count, unlike in `Contains`, so a box with no width at x = 10 still overlaps
    // one that ends at 10.
    constexpr bool Overlaps(const Rect& other) const {
        return x <= other.Right() && other.x <= Right() && y <= other.Bottom() && other.y <= Bottom();
    }

    // An empty rectangle takes part too: a default one united with a 2 by 2 box at (5, 5) gives a
    // 7 by 7 box at (0, 0).
    constexpr Rect United(const Rect& other) const {
        const float left = std::min(x, other.x);
        const float top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }

    // A negative margin shrinks the box about its centre: -2 turns a width of 10 into 6.
    constexpr Rect Grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qalam
