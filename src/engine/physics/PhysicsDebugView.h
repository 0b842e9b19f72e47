#pragma once

#include "engine/display/Brush.h"
#include "engine/physics/PhysicsWorld.h"

namespace qalam {

/// Shows the bodies' outlines over the pictures. It belongs in the group that holds the bodies' display objects.
class PhysicsDebugView final : public DisplayObject {
public:
    explicit PhysicsDebugView(const PhysicsWorld& world) : world(world) {}

    Rect LocalBounds() const override { return {}; }

private:
    bool IsOnScreen(const Canvas&, const Affine&) const override { return true; }
    void Draw(Canvas& canvas, const Affine& toContent, float /*opacity*/) const override {
        Brush brush(canvas, toContent);
        world.DrawOutlines(brush);
    }

    const PhysicsWorld& world;
};

}  // namespace qalam
