/*
 * Turns letters into screen points and plays them on a stage as touches. Exact traces come from
 * fitting the glyph to the drawing area, scribbles from random points around its centre.
 */
#include "support/Tracing.h"

#include "menu/DrawingArea.h"
#include "menu/recognizer/LetterFit.h"

namespace qalam {
namespace {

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
        // Filled strokes are left out, so an index here can differ from the one in the glyph.
        if (!stroke.fill) strokes.push_back(fit.TranslatePointsToScreen(stroke.points));
    }
    return strokes;
}

geometry::Points Scribble(const Viewport& viewport, Random& random) {
    const Rect room = Rect::Around(DrawingArea(viewport).Centre(), {random.Real(150, 380), random.Real(150, 380)});
    geometry::Points points(random.Int(4, 12));
    for (Vec2& point : points) point = {random.Real(room.x, room.Right()), random.Real(room.y, room.Bottom())};

    // Each pass cuts the corners: every segment yields its quarter points, so 4 points become 6,
    // then 10, then 18. No pass at all leaves a zigzag.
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

// Needs at least one point. The last one is sent twice, as a move and as the end.
void TraceStroke(Stage& stage, geometry::PointSpan points) {
    stage.touches.Dispatch(TouchPhase::began, points.front());
    for (const Vec2 point : points.subspan(1)) stage.touches.Dispatch(TouchPhase::moved, point);
    stage.touches.Dispatch(TouchPhase::ended, points.back());
}

void TraceLetter(Stage& stage, const Glyph& glyph) {
    for (const geometry::Points& stroke : ExactHandwriting(glyph, stage.viewport)) TraceStroke(stage, stroke);
}

}  // namespace qalam
