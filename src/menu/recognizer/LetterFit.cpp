/*
 * Keeps the scale and offset that map letter units onto the drawing area. SetLetterScale first
 * places the letter in the middle at a standard size; FitScale may then move and stretch it once,
 * to match what the child drew. Later calls accept that fit until SetLetterScale starts afresh.
 */
#include "menu/recognizer/LetterFit.h"

#include "engine/core/Log.h"

namespace qalam {
namespace {

constexpr float letterUnitsAcrossArea = 255;
constexpr float smallestLetter = 40;

/// Infinite for a level line.
float aspectOf(const Rect& box) {
    return box.w / box.h;
}

bool isSimilarShape(const Rect& drawn, const Rect& stroke) {
    constexpr float thinnestAspect = 0.15F;
    constexpr float flattestAspect = 10;
    constexpr float mostStretch = 2.5F;
    constexpr float mostAspectDifference = 0.3F;

    const auto isLine = [](const Rect& box) {
        // Put as a negation so that a dot, whose aspect is 0 / 0, counts as a line too.
        return !(aspectOf(box) > thinnestAspect && aspectOf(box) < flattestAspect);
    };
    if (isLine(drawn) || isLine(stroke)) {
        // Asked this way round, two level lines pass: the difference of their aspects is not a number.
        const bool differs = std::abs(aspectOf(drawn) - aspectOf(stroke)) > mostAspectDifference;
        if (differs) Log("too different scale2!");
        return !differs;
    }
    // A drawing twice as wide as high passes against a square stroke; one three times as wide does
    // not.
    const float stretch = aspectOf(drawn) / aspectOf(stroke);
    const bool differs = stretch < 1 / mostStretch || stretch > mostStretch;
    if (differs) Log("too different scale!");
    return !differs;
}

/// A thin or flat stroke says nothing about the letter's other axis, so both axes follow its length.
Vec2 scaleBetween(const Rect& drawn, const Rect& stroke) {
    constexpr float thinAspect = 0.2F;
    constexpr float flatAspect = 5;

    const Vec2 scale{drawn.w / stroke.w, drawn.h / stroke.h};
    // A stroke of 10 by 100 drawn as 30 by 200 gives 2 on both axes, not 3 and 2.
    if (aspectOf(stroke) < thinAspect) return {scale.y, scale.y};
    if (aspectOf(stroke) > flatAspect) return {scale.x, scale.x};
    return scale;
}

bool isUsable(float scale) {
    // Dividing by a stroke box without width or height gives infinity or NaN, and a drawing
    // without extent gives 0; none of these can be used to map points.
    return std::isfinite(scale) && scale > 0;
}

}  // namespace

void LetterFit::SetLetterScale(const Glyph& glyph) {
    // An area 510 on its shorter side gives a scale of 2.
    const float scale = std::min(area.w, area.h) / letterUnitsAcrossArea;
    letterBox = glyph.Box();
    place({scale, scale}, letterBox.Centre(), area.Centre());
    fitted = false;
}

bool LetterFit::FitScale(geometry::PointSpan drawn, const GlyphStroke& stroke) {
    if (fitted) return true;
    const Rect drawnBox = geometry::BoundingBox(drawn);
    const Rect strokeBox = geometry::BoundingBox(stroke.points);
    if (!isSimilarShape(drawnBox, strokeBox)) return false;

    // Tried on a copy, so that a refused stroke leaves the present scale and offset as they were.
    LetterFit trial = *this;
    trial.place(scaleBetween(drawnBox, strokeBox), strokeBox.Centre(), drawnBox.Centre());
    if (!trial.fitsArea()) {
        Log("STROKE DOES NOT FIT!");
        return false;
    }
    Log("STROKE FITS!!");
    *this = trial;
    fitted = true;
    return true;
}

Vec2 LetterFit::TranslateToLetter(Vec2 point) const {
    const Vec2 scaled = point - area.Centre() - letterOffset;
    return {scaled.x / scaleFactor.x, scaled.y / scaleFactor.y};
}

geometry::Points LetterFit::TranslatePointsToScreen(geometry::PointSpan points) const {
    geometry::Points result;
    for (const Vec2 point : points) result.push_back(TranslateToScreen(point));
    return result;
}

geometry::Points LetterFit::TranslatePointsToLetter(geometry::PointSpan points) const {
    geometry::Points result;
    for (const Vec2 point : points) result.push_back(TranslateToLetter(point));
    return result;
}

Rect LetterFit::TranslateBoxToScreen(const Rect& box) const {
    return Rect::Around(TranslateToScreen(box.Centre()), box.Size() * scaleFactor);
}

// Picks the offset that makes letterPoint land exactly on screenPoint. TranslateToLetter runs the
// same sum backwards, so the two must change together.
void LetterFit::place(Vec2 scale, Vec2 letterPoint, Vec2 screenPoint) {
    scaleFactor = scale;
    letterOffset = screenPoint - area.Centre() - letterPoint * scale;
}

bool LetterFit::fitsArea() const {
    if (!isUsable(scaleFactor.x) || !isUsable(scaleFactor.y)) return false;
    // The whole letter is tested, not just the stroke drawn: a first stroke can lie inside the
    // area and still leave no room for the rest.
    const Rect box = TranslateBoxToScreen(letterBox);
    const bool inside =
        box.x >= area.x && box.Right() <= area.Right() && box.y >= area.y && box.Bottom() <= area.Bottom();
    return inside && std::max(box.w, box.h) >= smallestLetter;
}

}  // namespace qalam
