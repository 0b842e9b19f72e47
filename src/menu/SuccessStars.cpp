/*
 * Turns a letter's strokes into a timetable of stars. Show scales the letter to the screen, spaces
 * points along each stroke and gives every star a later delay than the one before; each star then
 * flares, fades and removes itself. The callback is kept in the group until its last child has
 * gone.
 */
#include "menu/SuccessStars.h"

#include "engine/display/Stage.h"
#include "libs/Images.h"

namespace qalam {
namespace {

constexpr Vec2 letterCentre{512, 424};
constexpr float screenMargin = 200;
constexpr Vec2 starSize{40, 40};
constexpr Vec2 startScale{0.1F, 0.1F};
constexpr float starSpacing = 10;
constexpr float starInterval = 20;
constexpr float strokeInterval = 100;
constexpr float flareTime = 350;

/// Never none, however short the stroke.
geometry::Points starPlaces(const GlyphStroke& stroke) {
    // A stroke 47 letter units long gets 5 stars.
    return geometry::Resample(stroke.points, std::round(geometry::PathLength(stroke.points) / starSpacing));
}

}  // namespace

void SuccessStars::Show(const Glyph& glyph, Callback onGone) {
    onDone = std::move(onGone);
    const Rect box = glyph.Box();
    const float size = (GetStage().viewport.Height() - screenMargin) / std::max(box.w, box.h);
    float delay = 0;
    for (const GlyphStroke& stroke : glyph.strokes) {
        for (const Vec2 point : starPlaces(stroke)) {
            delay += starInterval;
            // Only the height is centred: x = 0 in letter units falls on the middle of
            // letterCentre.
            addStar(letterCentre + (point - Vec2{0, box.Centre().y}) * size, delay);
        }
        // If the first stroke has three stars, at 20, 40 and 60, the next stroke begins at 180.
        delay += strokeInterval;
    }
}

void SuccessStars::addStar(Vec2 place, float delay) {
    // On a wide screen the letter is smaller, and stars of the full size would blot out its shape.
    Image& star = images.loadCropped(*this, "battlestar", starSize * (GetStage().viewport.Height() / contentHeight));
    star.SetPosition(place);
    star.scale = startScale;
    star.alpha = 0;
    star.TransitionTo({.time = flareTime, .delay = delay, .xScale = 1, .yScale = 1, .alpha = 1});
    star.TransitionTo({.time = flareTime, .delay = delay + flareTime, .xScale = 2, .yScale = 2, .alpha = 0},
                      [this, &star] { removeStar(star); });
}

void SuccessStars::removeStar(DisplayObject& star) {
    star.RemoveSelf();
    // Show adds all the stars in one go, so the group cannot run empty early. The callback is
    // moved out before the call, so it may do away with this group.
    if (GetChildren().empty() && onDone) std::exchange(onDone, {})();
}

}  // namespace qalam
