#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "libs/geometry.h"

namespace qalam {

/// The wet ink under the finger: a smooth line that runs through the middles between the touch points.
class InkTrail final : public Group {
public:
    explicit InkTrail(Vec2 start);

    void Extend(Vec2 point);

    /// Turns red, fades and removes itself.
    void Reject();

    /// Every touch point so far, in arrival order.
    const geometry::Points& TouchPoints() const { return touchPoints; }

private:
    void curveTo(Vec2 bend, Vec2 end);

    geometry::Points touchPoints;
    Line& line;
    Owned<Circle> firstDot;
};

}  // namespace qalam
