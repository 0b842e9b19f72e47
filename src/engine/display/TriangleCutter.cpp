#include "engine/display/TriangleCutter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qalam {
namespace {

// Measured by drawing ever larger triangles: the renderer works in half pixels, so four times the doubled area in
// pixels, times the farthest texel, must stay below 2^31. Half of that limit leaves room for rounding. Colours are
// worked out in 64 bits, so a triangle without a texture is never cut.
constexpr double largestProduct = 1 << 30;
constexpr double halfPixelsSquared = 4;
// Each cut halves the area: ten are enough for a triangle that fills an 8K screen. The bound keeps a vertex thrown far
// away by a broken transform from cutting for ever.
constexpr int deepestCut = 12;

double doubledArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

std::uint8_t mean(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a + b + 1) / 2);
}

}  // namespace

void TriangleCutter::Cut(std::span<const Canvas::Vertex> batch, std::span<const Vec2> pixels,
                         std::span<const int> triangles, Vec2 textureSize) {
    vertices.assign(batch.begin(), batch.end());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position = pixels[i];
    indices.clear();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        add({triangles[i], triangles[i + 1], triangles[i + 2]}, textureSize, 0);
    }
}

// Triangles that need no cut keep their order, so that two that make a rectangle are still drawn as one.
void TriangleCutter::add(const Triangle& corners, Vec2 textureSize, int depth) {
    if (depth == deepestCut || !isTooLarge(corners, textureSize)) {
        indices.insert(indices.end(), corners.begin(), corners.end());
        return;
    }
    const auto length = [&](int k) {
        return (vertices[corners[k]].position - vertices[corners[(k + 1) % 3]].position).Length();
    };
    int longest = 0;
    for (int k = 1; k < 3; ++k) {
        if (length(k) > length(longest)) longest = k;
    }
    const int from = corners[longest];
    const int to = corners[(longest + 1) % 3];
    const int opposite = corners[(longest + 2) % 3];
    const int middle = addMidpoint(from, to);
    add({from, middle, opposite}, textureSize, depth + 1);
    add({middle, to, opposite}, textureSize, depth + 1);
}

bool TriangleCutter::isTooLarge(const Triangle& corners, Vec2 textureSize) const {
    double reach = 0;
    for (const int corner : corners) {
        const Vec2 texel = vertices[corner].uv * textureSize;
        reach = std::max({reach, static_cast<double>(std::abs(texel.x)), static_cast<double>(std::abs(texel.y))});
    }
    const Vec2 a = vertices[corners[0]].position;
    const Vec2 b = vertices[corners[1]].position;
    const Vec2 c = vertices[corners[2]].position;
    return halfPixelsSquared * doubledArea(a, b, c) * reach >= largestProduct;
}

int TriangleCutter::addMidpoint(int from, int to) {
    const Canvas::Vertex& a = vertices[from];
    const Canvas::Vertex& b = vertices[to];
    const Canvas::Vertex middle{.position = (a.position + b.position) / 2,
                                .color = {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g),
                                          mean(a.color.b, b.color.b), mean(a.color.a, b.color.a)},
                                .uv = (a.uv + b.uv) / 2};
    vertices.push_back(middle);
    return static_cast<int>(vertices.size()) - 1;
}

}  // namespace qalam
