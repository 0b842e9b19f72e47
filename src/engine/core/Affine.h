#pragma once

#include "engine/core/Rect.h"

namespace qalam {

/// A 2 by 2 matrix and a shift: maps the points of one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then shifts.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(Radians(degrees));
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Map(Vec2 point) const { return origin + MapVector(point); }

    /// The upright box around the mapped rectangle.
    Rect MapBox(const Rect& box) const {
        return Rect::Around(Map(box.Centre()), {std::abs(xAxis.x) * box.w + std::abs(yAxis.x) * box.h,
                                                std::abs(xAxis.y) * box.w + std::abs(yAxis.y) * box.h});
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// A map that flattens the plane has no inverse; the point then comes back unchanged.
    constexpr Vec2 Unmap(Vec2 point) const {
        if (Determinant() == 0) return point;
        const Vec2 p = point - origin;
        return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / Determinant();
    }

    /// First `inner`, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.MapVector(inner.xAxis), outer.MapVector(inner.yAxis), outer.Map(inner.origin)};
    }
};

}  // namespace qalam
