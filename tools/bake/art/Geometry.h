#pragma once

#include <span>
#include <vector>

#include "engine/core/Affine.h"

namespace bake {

using qalam::Affine;
using qalam::Rect;
using qalam::Vec2;

/// The corners of a convex shape; none when nothing is drawn.
using Outline = std::vector<Vec2>;

Outline ConvexHull(std::vector<Vec2> points);

/// There must be a point.
Rect BoxAround(std::span<const Vec2> points);

}  // namespace bake
