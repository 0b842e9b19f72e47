/*
 * Follows one touch at a time: Dispatch updates it, finds its targets and offers it to them in
 * turn until a handler returns true. A touch that ends as a tap is then offered again through
 * onTap, whether or not onTouch consumed it.
 */
#include "engine/input/TouchRouter.h"

namespace qalam {
namespace {

void deliver(const HitList& targets, TouchHandler DisplayObject::*handlerOf, const TouchEvent& event) {
    for (const auto& target : targets) {
        if (!target) continue;
        // A copy, because a handler may remove its own object.
        const TouchHandler handler = (*target).*handlerOf;
        if (handler && handler(event)) return;
    }
}

}  // namespace

void TouchRouter::Dispatch(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began) {
        Cancel();
        touch = TouchEvent{.start = position};
    }
    if (!touch) return;
    touch->phase = phase;
    if (phase != TouchPhase::cancelled) touch->position = position;
    const TouchEvent event = *touch;
    // Cleared before any handler runs, so one that calls Cancel finds no touch and can't end this
    // one a second time.
    if (event.IsOver()) touch.reset();

    const HitList targets = targetsAt(event.position);
    deliver(targets, &DisplayObject::onTouch, event);
    if (event.IsTap()) deliver(targets, &DisplayObject::onTap, event);
}

void TouchRouter::Cancel() {
    Dispatch(TouchPhase::cancelled, {});
}

void TouchRouter::Forget() {
    touch.reset();
    focus.Reset();
}

void TouchRouter::ReleaseFocus(const DisplayObject& object) {
    if (focus.Get() == &object) focus.Reset();
}

HitList TouchRouter::targetsAt(Vec2 position) {
    if (focus) return {focus};
    HitList hits;
    root.CollectHits(position, hits);
    return hits;
}

}  // namespace qalam
