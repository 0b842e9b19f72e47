#include "art/Geometry.h"

#include <algorithm>

namespace bake {
namespace {

bool turnsClockwise(Vec2 a, Vec2 b, Vec2 c) {
    return Affine{b - a, c - a}.Determinant() > 0;
}

/// Adds the side of the hull that runs from the first of the sorted points up to, but without, the last.
void addSide(Outline& hull, std::span<const Vec2> sortedPoints) {
    const std::size_t start = hull.size();
    for (const Vec2 point : sortedPoints) {
        while (hull.size() >= start + 2 && !turnsClockwise(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
        hull.push_back(point);
    }
    hull.pop_back();
}

}  // namespace

Outline ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    addSide(hull, points);
    std::ranges::reverse(points);
    addSide(hull, points);
    return hull;
}

Rect BoxAround(std::span<const Vec2> points) {
    Rect box = Rect::Around(points.front(), {});
    for (const Vec2 point : points) box = box.United(Rect::Around(point, {}));
    return box;
}

}  // namespace bake
