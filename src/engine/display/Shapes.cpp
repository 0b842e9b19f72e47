/*
 * Draws the shapes through a `Brush` that is given the transform, so sizes here stay in local
 * units.
 */
#include "engine/display/Shapes.h"

#include "engine/display/Brush.h"

namespace qalam {

void Rectangle::Draw(Canvas& canvas, const Affine& toContent, float opacity) const {
    if (size.x <= 0 || size.y <= 0) return;
    const Color fading{255, 255, 255, 255 * opacity};
    Brush brush(canvas, toContent);
    // The border is a full box that the smaller fill then covers. The inner radius shrinks with
    // it, for instance 10 - 3 = 7, to keep the border even round the corners.
    if (strokeWidth > 0) brush.FillBox(LocalBounds(), cornerRadius, stroke * fading, stroke * fading);
    brush.FillBox(LocalBounds().Grown(-strokeWidth), std::max(0.0F, cornerRadius - strokeWidth), fill * fading,
                  bottomFill.value_or(fill) * fading);
}

Rect Line::LocalBounds() const {
    if (points.empty()) return {};
    // Starting from a point instead of an empty box keeps the origin out of the bounds.
    Rect bounds = Rect::Around(points.front(), {});
    for (const Vec2 point : points) bounds = bounds.United(Rect::Around(point, {}));
    return bounds.Grown(width / 2);
}

void Line::Draw(Canvas& canvas, const Affine& toContent, float opacity) const {
    Brush(canvas, toContent).Stroke(points, width, FadedFill(opacity));
}

}  // namespace qalam
