#pragma once

#include "engine/display/DisplayObject.h"

namespace qalam {

/// A rectangle centred on its position, with optional round corners, border and vertical gradient.
class Rectangle : public DisplayObject {
public:
    explicit Rectangle(Vec2 size, Color color = colors::white) : size(size) { fill = color; }
    /// Covers that area of its group.
    explicit Rectangle(const Rect& area, Color color = colors::white) : Rectangle(area.Size(), color) {
        SetPosition(area.Centre());
    }

    Rect LocalBounds() const override { return Rect::Around({}, size); }

    Vec2 size;
    float cornerRadius = 0;
    /// With this set, `fill` is the colour at the top and fades into this one at the bottom.
    std::optional<Color> bottomFill;
    /// The border lies inside the edge.
    float strokeWidth = 0;
    Color stroke = colors::black;

private:
    void Draw(Canvas& canvas, const Affine& toContent, float opacity) const override;
};

/// A disc centred on its position.
class Circle final : public Rectangle {
public:
    explicit Circle(float radius, Color color = colors::white) : Rectangle(Vec2{2 * radius, 2 * radius}, color) {
        cornerRadius = radius;
    }
};

/// A smooth thick line through points of its own space, with round joins and ends.
class Line final : public DisplayObject {
public:
    Line(std::vector<Vec2> points, float width, Color color) : points(std::move(points)), width(width) { fill = color; }

    Rect LocalBounds() const override;

    std::vector<Vec2> points;
    float width;

private:
    void Draw(Canvas& canvas, const Affine& toContent, float opacity) const override;
};

}  // namespace qalam
