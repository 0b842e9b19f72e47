#pragma once

#include <optional>

#include "engine/display/DisplayObject.h"

namespace qalam {

/// Hands each touch to the objects under it, front to back and children before their group, until one consumes it.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& root) : root(root) {}

    /// A cancelled touch ends where the finger was last, whatever the position.
    void Dispatch(TouchPhase phase, Vec2 position);

    /// Ends the touch in progress, if there is one, as cancelled.
    void Cancel();

    /// Drops the focus and ignores the rest of the touch in progress.
    void Forget();

    /// From now on every touch and tap goes to this object alone, wherever the finger is.
    void SetFocus(DisplayObject& object) { focus = object; }

    /// Does nothing when another object holds the focus.
    void ReleaseFocus(const DisplayObject& object);
    DisplayObject* Focus() const { return focus.Get(); }

private:
    HitList targetsAt(Vec2 position);

    DisplayObject& root;
    Handle<DisplayObject> focus;
    std::optional<TouchEvent> touch;
};

}  // namespace qalam
