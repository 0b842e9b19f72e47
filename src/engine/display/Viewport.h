#pragma once

#include "engine/core/Rect.h"

namespace qalam {

inline constexpr float contentWidth = 1024;
inline constexpr float contentHeight = 768;

/// The part of the stage that a screen shows: the stage is scaled until it fills the screen, and the rest is cut off.
struct Viewport {
    /// Screens beyond 4:3 and 20:9 get borders instead of a deeper cut.
    static constexpr Viewport ForScreen(Vec2 pixels) {
        constexpr float lowest = contentWidth * 9 / 20;
        const float height = std::clamp(contentWidth * pixels.y / pixels.x, lowest, contentHeight);
        return {{0, (contentHeight - height) / 2, contentWidth, height},
                std::min(pixels.x / contentWidth, pixels.y / height)};
    }

    float Top() const { return visible.y; }
    float Bottom() const { return visible.Bottom(); }
    /// The viewable content width and height.
    float Width() const { return visible.w; }
    float Height() const { return visible.h; }

    bool IsHighResolution() const {
        constexpr float sharpestLowResolution = 0.8F;
        return pixelsPerUnit > sharpestLowResolution;
    }

    Rect visible{0, 0, contentWidth, contentHeight};
    float pixelsPerUnit = 1;
};

}  // namespace qalam
