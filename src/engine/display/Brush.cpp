/*
 * Cuts boxes and strokes into convex polygons and hands them to the canvas, already mapped into
 * content space. Each edge point yields two vertices, half a pixel to either side of the true
 * edge: the inner ones bound the solid shape, the outer ones have no alpha, and the quads between
 * them form the rim. A box is one closed edge, while a stroke is a chain of segments with round
 * caps at its ends and sharp bends.
 */
#include "engine/display/Brush.h"

namespace qalam {
namespace {

constexpr int stepsPerQuarter = 12;
constexpr int stepsPerCap = 10;
// Points closer together than this count as one, which also keeps `unit` from dividing by a length
// of zero.
constexpr float shortestSegment = 0.01F;
// The cosine of the sharpest bend that two segments take with a shared edge; a sharper one gets round caps.
constexpr float sharpestMitre = 0.85F;

Vec2 unit(Vec2 vector) {
    return vector / vector.Length();
}

// As y grows downwards, heading right along (1, 0) gives (0, -1), which is up.
Vec2 leftOf(Vec2 heading) {
    return {heading.y, -heading.x};
}

// Returns the size of the list or more when no later point is far enough away; `Stroke` takes that
// as the end of the line.
std::size_t nextDistinct(std::span<const Vec2> points, std::size_t from) {
    std::size_t next = from + 1;
    while (next < points.size() && (points[next] - points[from]).Length() < shortestSegment) ++next;
    return next;
}

}  // namespace

Brush::Brush(Canvas& canvas, const Affine& toContent)
    : canvas(canvas),
      toContent(toContent),
      halfPixel(0.5F / std::max(0.1F, canvas.PixelsPerUnit() * std::sqrt(std::abs(toContent.Determinant())))) {}

Canvas::Vertex Brush::solid(const EdgePoint& point) const {
    return {toContent.Map(point.at - point.outward * halfPixel), point.color};
}

Canvas::Vertex Brush::faded(const EdgePoint& point) const {
    // Only the alpha drops to zero; the colour stays, so the rim does not darken as it fades.
    return {toContent.Map(point.at + point.outward * halfPixel), {point.color.r, point.color.g, point.color.b, 0}};
}

void Brush::drawRim(const EdgePoint& a, const EdgePoint& b) {
    canvas.DrawPolygon(std::array{solid(a), faded(a), faded(b), solid(b)});
}

void Brush::FillBox(const Rect& box, float cornerRadius, Color top, Color bottom) {
    // The order has to match the angles below: angle 0 points right and grows towards the bottom,
    // so the first quarter belongs to the bottom right corner.
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const auto colorAt = [&](Vec2 point) {
        const auto mix = [t = (point.y - box.y) / box.h](float a, float b) { return std::lerp(a, b, t); };
        return ToPixel({mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
    };
    // An upright box with square corners keeps hard edges, so that it meets its neighbours without a seam.
    const bool hard = cornerRadius == 0 && toContent.xAxis.y == 0;
    const int steps = cornerRadius > 0 ? stepsPerQuarter : 0;

    std::array<EdgePoint, corners.size() * (stepsPerQuarter + 1)> edge;
    std::array<Canvas::Vertex, edge.size()> inside;
    std::size_t count = 0;
    for (int quarter = 0; quarter < std::ssize(corners); ++quarter) {
        // The centre of the corner's arc. A box 100 wide with a radius of 10 shrinks to 80, which
        // puts the arc's centre 40 from the middle and its rim at 50.
        const Vec2 centre = box.Centre() + box.Grown(-cornerRadius).Size() * corners[quarter] / 2;
        for (int step = 0; step <= steps; ++step, ++count) {
            const float angle = pi / 2 * static_cast<float>(quarter * stepsPerQuarter + step) / stepsPerQuarter;
            // A square corner leads out along a diagonal such as (1, 1), deliberately longer than
            // a unit, so that both sides that meet there shift by the full half pixel.
            const Vec2 outward = steps > 0 ? Vec2::FromAngle(angle) : corners[quarter];
            const Vec2 point = centre + outward * cornerRadius;
            // With no outward direction, `solid` returns the point itself, and a hard box fills
            // its exact area.
            edge[count] = {point, hard ? Vec2{} : outward, colorAt(point)};
            inside[count] = solid(edge[count]);
        }
    }
    canvas.DrawPolygon(std::span(inside).first(count));
    for (std::size_t i = 0; i < count && !hard; ++i) drawRim(edge[i], edge[(i + 1) % count]);
}

void Brush::Stroke(std::span<const Vec2> points, float width, Color color) {
    if (points.empty()) return;
    const float radius = width / 2;
    const Pixel pixel = ToPixel(color);
    std::size_t from = 0;
    std::size_t to = nextDistinct(points, from);
    // A lone point has no heading, so any will do: the two caps then face opposite ways and make a
    // round dot.
    Vec2 heading = to < points.size() ? unit(points[to] - points[from]) : Vec2{1, 0};
    Vec2 side = leftOf(heading);
    drawCap(points[from], -heading, radius, pixel);
    while (to < points.size()) {
        const std::size_t next = nextDistinct(points, to);
        const Vec2 nextHeading = next < points.size() ? unit(points[next] - points[to]) : heading;
        // The dot product of unit vectors is the cosine of the turn, so 0.85 allows bends of up to
        // about 32 degrees.
        const bool mitred = Dot(heading, nextHeading) > sharpestMitre;
        // Both segments end on the line that halves the bend. It is not lengthened, so the stroke
        // narrows there by less than 4 percent.
        const Vec2 endSide = leftOf(mitred ? unit(heading + nextHeading) : heading);
        drawSegment(points[from], side, points[to], endSide, radius, pixel);
        if (!mitred) {
            // One cap closes the segment that ends here and the other opens the next, which
            // together fill the gap outside the bend.
            drawCap(points[to], heading, radius, pixel);
            drawCap(points[to], -nextHeading, radius, pixel);
        }
        side = mitred ? endSide : leftOf(nextHeading);
        heading = nextHeading;
        from = std::exchange(to, next);
    }
    drawCap(points[from], heading, radius, pixel);
}

// Only the long sides get a rim, since the short ones lie against a neighbouring segment or a cap.
void Brush::drawSegment(Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide, float radius, Pixel color) {
    const EdgePoint a{from + fromSide * radius, fromSide, color};
    const EdgePoint b{to + toSide * radius, toSide, color};
    const EdgePoint c{to - toSide * radius, -toSide, color};
    const EdgePoint d{from - fromSide * radius, -fromSide, color};
    canvas.DrawPolygon(std::array{solid(a), solid(b), solid(c), solid(d)});
    drawRim(a, b);
    drawRim(c, d);
}

void Brush::drawCap(Vec2 centre, Vec2 heading, float radius, Pixel color) {
    std::array<Canvas::Vertex, stepsPerCap + 1> inside;
    EdgePoint previous{};
    for (int step = 0; step <= stepsPerCap; ++step) {
        // Sweeps half a circle, 18 degrees a step, from the left of the heading through the
        // heading itself to its right.
        const Vec2 outward = leftOf(heading).Rotated(pi * static_cast<float>(step) / stepsPerCap);
        const EdgePoint point{centre + outward * radius, outward, color};
        inside[step] = solid(point);
        if (step > 0) drawRim(previous, point);
        previous = point;
    }
    canvas.DrawPolygon(inside);
}

}  // namespace qalam
