/*
 * Wraps a picture's opaque pixels in 48 lines, one every 7.5 degrees, each pushed out from the
 * centre until it clears them. The constructor searches the pixels once; `Edges` only maps the
 * result for a draw.
 */
#include "engine/display/Mask.h"

#include <vector>

#include "engine/display/Bitmap.h"

namespace qalam {
namespace {

/// The first and last opaque pixel of each row, measured from the picture's centre.
std::vector<Vec2> rim(const Bitmap& picture) {
    constexpr int halfOpaque = 128;
    // Points are pixel centres: in a picture 4 pixels wide they lie from -1.5 to 1.5.
    const Vec2 centre = picture.Size() / 2 - Vec2{0.5F, 0.5F};
    std::vector<Vec2> points;
    for (int y = 0; y < picture.height; ++y) {
        int left = 0;
        int right = picture.width - 1;
        while (left <= right && picture.At(left, y).a < halfOpaque) ++left;
        while (left < right && picture.At(right, y).a < halfOpaque) --right;
        if (left > right) continue;
        for (const int x : {left, right}) points.push_back(Vec2{static_cast<float>(x), static_cast<float>(y)} - centre);
    }
    return points;
}

}  // namespace

Mask::Mask(const Bitmap& picture, float scale) {
    const std::vector<Vec2> points = rim(picture);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 outward = Vec2::FromAngle(2 * pi * static_cast<float>(i) / static_cast<float>(outline.size()));
        float reach = 0;
        // The half reaches from a pixel's centre to its side, for instance from 1.5 to 2.
        for (const Vec2 point : points) reach = std::max(reach, Dot(point, outward) + 0.5F);
        outline[i] = {outward * reach * scale, outward};
    }
}

Mask::Outline Mask::Edges(const Affine& toContent) const {
    Outline edges = outline;
    for (Edge& edge : edges) {
        // Uneven scaling would tilt a mapped normal, so the tangent is mapped and turned back; the
        // determinant's sign flips the result when the transform mirrors.
        const Vec2 along = toContent.MapVector({-edge.outward.y, edge.outward.x});
        edge = {toContent.Map(edge.through), Vec2{along.y, -along.x} * toContent.Determinant()};
    }
    return edges;
}

}  // namespace qalam
