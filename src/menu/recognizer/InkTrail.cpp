/*
 * Collects touch points and draws them as a chain of curves. Each curve ends midway between two
 * touch points and bends towards the older one, which rounds off the corners. The raw points are
 * kept apart from the drawn line, including those too close together to add a curve.
 */
#include "menu/recognizer/InkTrail.h"

namespace qalam {
namespace {

constexpr float inkWidth = 4;
constexpr float firstDotRadius = 4;
constexpr float firstDotReach = 5;
constexpr float shortestStep = 1;
constexpr float curveStep = 5;
constexpr Color rejectedColor{180, 0, 0};
constexpr float rejectedFadeTime = 1000;

}  // namespace

InkTrail::InkTrail(Vec2 start)
    : touchPoints{start},
      line(Add<Line>(touchPoints, inkWidth, colors::black)),
      firstDot(Add<Circle>(firstDotRadius, colors::black)) {
    firstDot->SetPosition(start);
}

void InkTrail::Extend(Vec2 point) {
    touchPoints.push_back(point);
    if (touchPoints.size() < 3) return;
    if (geometry::PackedDistance(point, touchPoints.front()) > firstDotReach) firstDot.Remove();

    const Vec2 previous = touchPoints.rbegin()[1];
    const Vec2 bend = touchPoints.rbegin()[2];
    const Vec2 end = geometry::MidPoint(bend, previous);
    // For touches at 0, 10 and 20 along a line, the ink now reaches 5.
    if (geometry::PackedDistance(end, geometry::MidPoint(previous, point)) >= shortestStep) curveTo(bend, end);
}

void InkTrail::Reject() {
    for (const auto& part : GetChildren()) part->fill = rejectedColor;
    TransitionAndRemove({.time = rejectedFadeTime, .alpha = 0});
}

void InkTrail::curveTo(Vec2 bend, Vec2 end) {
    // Starting from the last drawn point leaves no gap after a skipped curve.
    const Vec2 start = line.points.back();
    const float steps = std::ceil(geometry::PackedDistance(start, end) / curveStep);
    // A distance of 12 takes 3 steps. Step 0 is left out, since the start is already on the line.
    for (float step = 1; step <= steps; ++step) {
        const float t = step / steps;
        line.points.push_back(Lerp(Lerp(start, bend, t), Lerp(bend, end, t), t));
    }
}

}  // namespace qalam
