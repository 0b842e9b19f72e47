/*
 * Clips polygons against the masks in force, splits them into triangles and appends them to arrays
 * that hold the whole frame. `Begin` empties those arrays and has to come before a frame's
 * drawing, but it leaves the clips and the blend mode alone, so each pushed clip needs its own
 * pop. A batch is a stretch of the arrays that grows until the texture or the blend mode changes,
 * which keeps the drawing order.
 */
#include "engine/display/Canvas.h"

namespace qalam {
namespace {

// The texture position is mixed along with the place, so a picture that is cut by a mask does not
// shift or stretch.
Canvas::Vertex between(const Canvas::Vertex& a, const Canvas::Vertex& b, float t) {
    const auto mix = [t](float from, float to) { return std::lerp(from, to, t); };
    const Color color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a)};
    return {Lerp(a.position, b.position, t), ToPixel(color), Lerp(a.uv, b.uv, t)};
}

// Cuts a convex polygon along one edge and keeps the inner side, including corners exactly on the
// edge. The two lists must be different, as `kept` is emptied first.
void keepInside(const Mask::Edge& edge, const std::vector<Canvas::Vertex>& corners, std::vector<Canvas::Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Canvas::Vertex& a = corners[i];
        const Canvas::Vertex& b = corners[(i + 1) % corners.size()];
        const float aBeyond = Dot(a.position - edge.through, edge.outward);
        const float bBeyond = Dot(b.position - edge.through, edge.outward);
        if (aBeyond <= 0) kept.push_back(a);
        // The side crosses the edge here. With a 3 inside and b 1 beyond, the cut lies at -3 / (-3
        // - 1) = 0.75 of the way; the divisor cannot be zero because the two fall on different
        // sides.
        if ((aBeyond <= 0) != (bBeyond <= 0)) kept.push_back(between(a, b, aBeyond / (aBeyond - bBeyond)));
    }
}

}  // namespace

Pixel ToPixel(Color color) {
    const auto byte = [](float value) {
        // Adding a half rounds to the nearest: 127.5 becomes 128. Anything above the range gives
        // 255, and negatives and NaN give 0.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value + 0.5F, 255.0F) : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Canvas::Begin(const Rect& visibleArea, float pixelsPerUnit) {
    visible = visibleArea;
    pixelScale = pixelsPerUnit;
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Canvas::DrawImage(const TextureRegion& region, const Affine& toContent, const Rect& box, Color tint) {
    // `kept` is in fractions of the box: an x of 0.1 and a width of 0.8 fill a box 100 wide from
    // 10 to 90.
    const Vec2 corner = toContent.Map({box.x + box.w * region.kept.x, box.y + box.h * region.kept.y});
    const Vec2 across = toContent.xAxis * (box.w * region.kept.w);
    const Vec2 down = toContent.yAxis * (box.h * region.kept.h);
    const Vec2 texel{1 / region.texture->Size().x, 1 / region.texture->Size().y};
    const Vec2 first = Vec2{region.source.x, region.source.y} * texel;
    const Vec2 last{std::min(1.0F, region.source.Right() * texel.x), std::min(1.0F, region.source.Bottom() * texel.y)};
    const Pixel color = ToPixel(tint);
    const std::array<Vertex, 4> corners{{{corner, color, first},
                                         {corner + across, color, {last.x, first.y}},
                                         {corner + across + down, color, last},
                                         {corner + down, color, {first.x, last.y}}}};
    DrawPolygon(corners, region.texture);
}

void Canvas::DrawPolygon(std::span<const Vertex> corners, const Texture* texture) {
    if (!clips.empty()) corners = clip(corners);
    // Clipping may leave nothing. Leaving before `batchFor` avoids an empty batch.
    if (corners.size() < 3) return;
    Batch& batch = batchFor(texture);
    const int first = static_cast<int>(batch.vertexCount);
    // A fan around the first corner, which works because the polygon is convex: four corners give
    // 0 1 2 and 0 2 3.
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int corner : {0, i - 1, i}) indices.push_back(first + corner);
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batch.vertexCount = vertices.size() - batch.firstVertex;
    batch.indexCount = indices.size() - batch.firstIndex;
}

// Cuts by each edge of each outline in turn, so what is left lies inside all of them. The result
// is a view of `clipped` and holds only until the next call.
std::span<const Canvas::Vertex> Canvas::clip(std::span<const Vertex> corners) {
    clipped.assign(corners.begin(), corners.end());
    for (const Mask::Outline& outline : clips) {
        for (const Mask::Edge& edge : outline) {
            clipped.swap(unclipped);
            keepInside(edge, unclipped, clipped);
        }
    }
    return clipped;
}

Canvas::Batch& Canvas::batchFor(const Texture* texture) {
    // Only the last batch can grow; joining an earlier one would draw this shape beneath those
    // that came between.
    if (batches.empty() || batches.back().texture != texture || batches.back().blendMode != blendMode) {
        batches.push_back({texture, blendMode, vertices.size(), indices.size()});
    }
    return batches.back();
}

}  // namespace qalam
