#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/display/Canvas.h"

namespace qalam {

/// Geometry for SDL's software renderer, which finds a pixel's place in its texture with 32-bit products of the
/// triangle's area and the texel's coordinates. On a triangle that is large on the screen and far into a large texture
/// these overflow, and it reads outside the texture. Such triangles are halved, which draws the same picture, until
/// each is small enough.
class TriangleCutter {
public:
    /// The indices count from the first vertex. `pixels` holds each vertex's place in the window.
    void Cut(std::span<const Canvas::Vertex> batch, std::span<const Vec2> pixels, std::span<const int> triangles,
             Vec2 textureSize);

    /// As `Cut` left them, with their positions in pixels.
    const std::vector<Canvas::Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

private:
    using Triangle = std::array<int, 3>;

    void add(const Triangle& corners, Vec2 textureSize, int depth);
    bool isTooLarge(const Triangle& corners, Vec2 textureSize) const;
    int addMidpoint(int from, int to);

    std::vector<Canvas::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace qalam
