#pragma once

#include "engine/display/Canvas.h"

namespace qalam {

/// Turns shapes into triangles, with a fading rim one pixel wide that smooths their edges.
class Brush {
public:
    Brush(Canvas& canvas, const Affine& toContent);

    void FillBox(const Rect& box, float cornerRadius, Color top, Color bottom);
    void Stroke(std::span<const Vec2> points, float width, Color color);

private:
    /// A point on a shape's edge, and the unit vector that leads away from the shape there.
    struct EdgePoint {
        Vec2 at;
        Vec2 outward;
        Pixel color;
    };

    Canvas::Vertex solid(const EdgePoint& point) const;
    Canvas::Vertex faded(const EdgePoint& point) const;
    void drawRim(const EdgePoint& a, const EdgePoint& b);
    void drawSegment(Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide, float radius, Pixel color);
    void drawCap(Vec2 centre, Vec2 heading, float radius, Pixel color);

    Canvas& canvas;
    Affine toContent;
    float halfPixel;
};

}  // namespace qalam
