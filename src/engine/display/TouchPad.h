#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace qalam {

/// Adds a rectangle that cannot be seen, but can be touched.
inline Rectangle& AddTouchPad(Group& parent, const Rect& area) {
    Rectangle& pad = parent.Add<Rectangle>(area);
    pad.isVisible = false;
    pad.isHitTestable = true;
    return pad;
}

}  // namespace qalam
