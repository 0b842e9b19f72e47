#pragma once

#include "engine/display/Viewport.h"

namespace qalam {

inline constexpr float drawingAreaSize = 520;

/// Where on the open panel the child writes.
inline Rect DrawingArea(const Viewport& viewport) {
    constexpr float margin = 30;
    constexpr float bottomMargin = 40;
    return {margin, viewport.Top() + margin, drawingAreaSize, viewport.Height() - margin - bottomMargin};
}

}  // namespace qalam
