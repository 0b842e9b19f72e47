/*
 * Sets up one mark of the guide and animates its pop: a quick swell, then a slower return to the
 * faint look. One ticket stands for whichever half is running, so that Pop and Reset can stop
 * either.
 */
#include "menu/recognizer/GuideDash.h"

namespace qalam {
namespace {

constexpr Vec2 dashSize{10, 3};
constexpr Vec2 dotSize{10, 10};
constexpr float faint = 0.2F;
constexpr Transition dashSwell{.time = 100, .xScale = 2, .yScale = 3, .alpha = 1, .easing = easing::inQuad};
constexpr Transition dotSwell{.time = 100, .xScale = 3, .yScale = 3, .alpha = 1, .easing = easing::inQuad};
constexpr Transition settle{.time = 400, .xScale = 1, .yScale = 1, .alpha = faint, .easing = easing::inQuad};

}  // namespace

GuideDash::GuideDash(const geometry::PathSample& place, bool isDot)
    : Rectangle(isDot ? dotSize : dashSize, colors::black), distance(place.distance), singlePoint(isDot) {
    // Half of a dot's height of 10 rounds the square into a circle.
    cornerRadius = size.y / 2;
    alpha = faint;
    SetPosition(place.point);
    SetRotation(Degrees(place.direction.Angle()));
}

void GuideDash::Pop() {
    transition.Cancel();
    transition = TransitionTo(singlePoint ? dotSwell : dashSwell, [this] { transition = TransitionTo(settle); });
}

void GuideDash::Reset(bool done) {
    // A transition still running would overwrite the scale and alpha set below.
    transition.Cancel();
    scale = {1, 1};
    alpha = done ? 0 : faint;
}

}  // namespace qalam
