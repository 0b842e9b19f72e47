#include "support/Tracing.h"

#include "menu/DrawingArea.h"
#include "menu/recognizer/LetterFit.h"

namespace qalam {
namespace {

/// A smooth sway along a stroke, on one axis: a slow wave and a quicker one.
class Wobble {
public:
    explicit Wobble(Random& random)
        : slow{random.Real(150, 400), random.Real(0, 2 * pi)}, quick{random.Real(60, 150), random.Real(0, 2 * pi)} {}

    float At(float distance) const { return 4 * slow.At(distance) + 2 * quick.At(distance); }

private:
    struct Wave {
        float length;
        float phase;

        float At(float distance) const { return std::sin(2 * pi * distance / length + phase); }
    };

    Wave slow;
    Wave quick;
};

geometry::Points unsteady(const GlyphStroke& stroke, Random& random) {
    const Wobble sideways(random);
    const Wobble upAndDown(random);
    const auto places = geometry::SamplePath(stroke.points, geometry::PathLength(stroke.points));
    geometry::Points points;
    const auto visit = [&](const geometry::PathSample& place) {
        points.push_back(place.point + Vec2{sideways.At(place.distance), upAndDown.At(place.distance)});
    };
    for (std::size_t i = 0; i < places.size(); i += random.Int(1, 12)) visit(places[i]);
    visit(places.back());
    return points;
}

LetterFit defaultFit(const Glyph& glyph, const Viewport& viewport) {
    LetterFit fit(DrawingArea(viewport));
    fit.SetLetterScale(glyph);
    return fit;
}

}  // namespace

Handwriting ExactHandwriting(const Glyph& glyph, const Viewport& viewport) {
    const LetterFit fit = defaultFit(glyph, viewport);
    Handwriting strokes;
    for (const GlyphStroke& stroke : glyph.strokes) {
        if (!stroke.fill) strokes.push_back(fit.TranslatePointsToScreen(stroke.points));
    }
    return strokes;
}

Handwriting ChildHandwriting(const Glyph& glyph, const Viewport& viewport, Random& random) {
    const LetterFit fit = defaultFit(glyph, viewport);
    const Vec2 centre = glyph.Box().Centre();
    const float scale = random.Real(0.85F, 1.15F);
    const float distance = random.Real(0, 15);
    const Vec2 shift = Vec2::FromAngle(random.Real(0, 2 * pi)) * distance;
    Handwriting strokes;
    for (const GlyphStroke& stroke : glyph.strokes) {
        geometry::Points points = unsteady(stroke, random);
        for (Vec2& point : points) point = fit.TranslateToScreen(centre + (point - centre) * scale + shift);
        strokes.push_back(points);
    }
    return strokes;
}

geometry::Points Scribble(const Viewport& viewport, Random& random) {
    const Rect room = Rect::Around(DrawingArea(viewport).Centre(), {random.Real(150, 380), random.Real(150, 380)});
    geometry::Points points(random.Int(4, 12));
    for (Vec2& point : points) point = {random.Real(room.x, room.Right()), random.Real(room.y, room.Bottom())};

    for (int roundings = random.Int(0, 3); roundings > 0; --roundings) {
        geometry::Points rounded;
        for (std::size_t i = 1; i < points.size(); ++i) {
            rounded.push_back(Lerp(points[i - 1], points[i], 0.25F));
            rounded.push_back(Lerp(points[i - 1], points[i], 0.75F));
        }
        points = rounded;
    }
    return points;
}

void TraceStroke(Stage& stage, geometry::PointSpan points) {
    stage.touches.Dispatch(TouchPhase::began, points.front());
    for (const Vec2 point : points.subspan(1)) stage.touches.Dispatch(TouchPhase::moved, point);
    stage.touches.Dispatch(TouchPhase::ended, points.back());
}

void TraceLetter(Stage& stage, const Glyph& glyph) {
    for (const geometry::Points& stroke : ExactHandwriting(glyph, stage.viewport)) TraceStroke(stage, stroke);
}

}  // namespace qalam
