/*
 * Follows one finger from touch to finished ink, then waits to be told what becomes of it. A touch
 * grows the current stroke; lifting the finger makes it the last stroke and hands its points to
 * the listener, which can answer with FreezeStroke or RemoveStroke. Both act on the last stroke,
 * and do nothing when there is none.
 */
#include "menu/recognizer/Painter.h"

#include "engine/display/Stage.h"
#include "engine/display/TouchPad.h"

namespace qalam {
namespace {

constexpr Color frozenColor{0, 120, 0};
constexpr Color fillStrokeColor{0, 0, 180};
constexpr float dryWidth = 10;
constexpr float frozenDotRadius = 10;
constexpr float largestFrozenDot = 40;
constexpr float frozenPointSpacing = 10;

// Drops only a point equal to the one just before it, so a path that returns to a place keeps both
// visits: A A B A becomes A B A.
geometry::Points withoutRepeats(geometry::Points points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

}  // namespace

Painter::Painter(Group& group, const Rect& area)
    : fit(area),
      frozenGroup(group.Add<Group>()),
      drawGroup(group.Add<Group>()),
      drawArea(AddTouchPad(*drawGroup, area)),
      baseline(drawGroup->Add<Baseline>()) {
    drawArea.onTouch = [this](const TouchEvent& event) {
        touch(event);
        return true;
    };
}

void Painter::DrawStroke(geometry::Points screenPoints) {
    drawnStroke = frozenGroup->Add<Line>(std::move(screenPoints), dryWidth, fillStrokeColor);
    frozenGroup->ToFront();
}

void Painter::FreezeStroke() {
    if (!lastStroke) return;
    const geometry::Points& points = lastStroke->TouchPoints();
    const Rect box = geometry::BoundingBox(points);
    // A box of 50 by 8 is redrawn as a line, with a count of 12 for a path 120 long. A box of 40
    // by 40 or less becomes a round dot at its centre.
    if (std::max(box.w, box.h) > largestFrozenDot) {
        const float count = geometry::PathLength(points) / frozenPointSpacing;
        frozenGroup->Add<Line>(geometry::Resample(points, count), dryWidth, frozenColor);
    } else {
        frozenGroup->Add<Circle>(frozenDotRadius, frozenColor).SetPosition(box.Centre());
    }
    lastStroke.Remove();
}

void Painter::RemoveStroke() {
    if (lastStroke) lastStroke.Release()->Reject();
}

void Painter::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) return beginStroke(event.position);
    // A finger that slid in from outside has no stroke.
    if (!currentStroke) return;
    // A cancelled touch is not reported as a stroke, though onDrawing has already been called for
    // it.
    if (event.phase == TouchPhase::cancelled) return dropStroke();
    currentStroke->Extend(event.position);
    // Whatever the panel put up meanwhile, the ink stays on top.
    drawGroup->ToFront();
    if (event.phase == TouchPhase::ended) endStroke();
}

void Painter::beginStroke(Vec2 point) {
    currentStroke = drawGroup->Add<InkTrail>(point);
    drawGroup->ToFront();
    drawArea.GetStage().touches.SetFocus(drawArea);
    if (const auto notify = listener.onDrawing) notify();
}

void Painter::endStroke() {
    // Moved before dropStroke, which would otherwise remove the finished ink while giving up the
    // focus.
    lastStroke = std::move(currentStroke);
    dropStroke();
    // Through a copy, and last of all: the letter's last stroke destroys this painter.
    if (const auto notify = listener.onEndStroke) notify(withoutRepeats(lastStroke->TouchPoints()));
}

void Painter::dropStroke() {
    currentStroke.Remove();
    drawArea.GetStage().touches.ReleaseFocus(drawArea);
}

}  // namespace qalam
