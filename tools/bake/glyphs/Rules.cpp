/*
 * Refuses forms that do not suit tracing or joining, by throwing at the first rule broken.
 * CheckRules makes sure of the strokes and their scores first, then looks at size, joins and dots,
 * with the first stroke taken as the body.
 */
#include "Rules.h"

#include <fmt/core.h>

#include "engine/core/Rect.h"

namespace bake {
namespace {

using qalam::Rect;

constexpr Vec2 largestForm{180, 200};
constexpr float furthestOffCentre = 25;
constexpr float flattestBody = 5;
constexpr float closestDots = 30;

void require(bool holds, const Glyph& glyph, std::string_view problem) {
    if (!holds) throw ContentError(glyph.source, fmt::format("{} {} {}", glyph.letter, glyph.form, problem));
}

bool isDot(const Stroke& stroke) {
    return stroke.points.size() == 1;
}

Rect boxOf(const Stroke& stroke) {
    Rect box = Rect::Around(stroke.points.front(), {});
    for (const Vec2 point : stroke.points) box = box.United(Rect::Around(point, {}));
    return box;
}

void checkSize(const Glyph& glyph) {
    const Rect body = boxOf(glyph.strokes.front());
    require(body.w > 0, glyph, "does not start with a body of some width");
    // A body 100 wide must be more than 20 tall, and one with no height fails at any width.
    require(body.w < flattestBody * body.h, glyph, "has a body too flat for a finger to match");

    Rect box = body;
    for (const Stroke& stroke : glyph.strokes) box = box.United(boxOf(stroke));
    require(box.w <= largestForm.x && box.h <= largestForm.y, glyph,
            fmt::format("is too large: {} x {}", box.w, box.h));
    require(std::abs(box.Centre().x) <= furthestOffCentre, glyph, "is not centred on x 0");
}

void checkJoins(const Glyph& glyph) {
    const auto& body = glyph.strokes.front().points;
    if (glyph.form == "medial" || glyph.form == "final") {
        // Neighbours meet on the baseline, y 0, and the comparison is exact, so a join drawn a
        // fraction off is refused.
        require(body.front().y == 0 && body.front().x > 0, glyph, "does not start on the baseline, at the right");
    }
    if (glyph.form == "initial" || glyph.form == "medial") {
        require(body.back().y == 0, glyph, "does not end on the baseline");
        for (const Stroke& stroke : glyph.strokes) {
            // Arabic runs leftwards, so the body's end is where the next letter begins; a stroke
            // or dot ending further left would reach into it.
            require(stroke.points.back().x >= body.back().x, glyph, "has a stroke that ends left of its join");
        }
    }
}

void checkDots(const Glyph& glyph) {
    std::vector<Vec2> dots;
    for (const Stroke& stroke : glyph.strokes) {
        require(isDot(stroke) || dots.empty(), glyph, "has a line after a dot");
        if (!isDot(stroke)) continue;
        for (const Vec2 other : dots) {
            // Each dot is compared with those before it, which covers each pair once.
            require((stroke.points.front() - other).Length() >= closestDots, glyph, "has dots too close together");
        }
        dots.push_back(stroke.points.front());
    }
}

}  // namespace

void CheckRules(const Glyph& glyph) {
    // Has to come first, as checkSize and checkJoins take the first stroke without asking whether
    // there is one.
    require(!glyph.strokes.empty(), glyph, "has no strokes");
    for (const Stroke& stroke : glyph.strokes) {
        require(stroke.score > 0 && stroke.score <= 1, glyph, "has a score that is not between 0 and 1");
    }
    checkSize(glyph);
    checkJoins(glyph);
    checkDots(glyph);
}

}  // namespace bake
