#pragma once

#include "engine/display/Shapes.h"
#include "libs/geometry.h"

namespace qalam {

/// One faint mark of the tracing guide: a dash along a line, or a circle where a dot belongs.
class GuideDash final : public Rectangle {
public:
    GuideDash(const geometry::PathSample& place, bool isDot);

    /// Along its stroke, from the first point.
    float Distance() const { return distance; }

    /// Swells and darkens for a moment.
    void Pop();

    /// Ends a pop. A dash whose stroke is done disappears.
    void Reset(bool done);

private:
    float distance;
    bool singlePoint;
    Ticket transition;
};

}  // namespace qalam
