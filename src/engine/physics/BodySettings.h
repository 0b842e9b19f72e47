#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"

namespace qalam {

enum class BodyType { dynamic, kinematic, stationary };

/// Two bodies collide when each one's category has a bit of the other's mask.
struct CollisionFilter {
    static constexpr std::uint16_t everything = 0xffff;

    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = everything;
};

/// One piece of a body, in units around its centre: a circle when it has a radius, otherwise a convex polygon.
struct BodyElement {
    float radius = 0;
    std::vector<Vec2> polygon;
    float density = 1;
    float friction = 0.3F;
    float bounce = 0.2F;
    bool isSensor = false;
    CollisionFilter filter;
};

inline std::vector<Vec2> Corners(const Rect& box) {
    return {{box.x, box.y}, {box.Right(), box.y}, {box.Right(), box.Bottom()}, {box.x, box.Bottom()}};
}

}  // namespace qalam
