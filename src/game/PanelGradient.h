#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace qalam {

/// Covers an area with the parchment of the letter panel and the statistics screen.
inline Rectangle& AddPanelGradient(Group& group, const Rect& area) {
    constexpr Color top{255, 243, 208};
    constexpr Color bottom{248, 212, 150};
    Rectangle& parchment = group.Add<Rectangle>(area, top);
    parchment.bottomFill = bottom;
    return parchment;
}

}  // namespace qalam
