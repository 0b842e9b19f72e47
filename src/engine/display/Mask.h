#pragma once

#include <array>

#include "engine/core/Affine.h"

namespace qalam {

struct Bitmap;

/// The convex outline of a picture's opaque pixels. Drawing is cut along it, which works on any renderer.
class Mask {
public:
    /// The side of a line on which `Dot(point - through, outward)` is not positive.
    struct Edge {
        Vec2 through;
        Vec2 outward;
    };
    using Outline = std::array<Edge, 48>;

    /// The picture is centred on the masked group's origin, each pixel `scale` units wide.
    Mask(const Bitmap& picture, float scale);

    Outline Edges(const Affine& toContent) const;

private:
    Outline outline;
};

}  // namespace qalam
