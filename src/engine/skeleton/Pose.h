#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace qalam {

/// How a bone stands in its parent. As on the stage, y grows downwards and degrees turn clockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// What a slot shows.
struct SlotPose {
    static constexpr int empty = -1;

    /// An index into the skeleton's attachments, or `empty`.
    int attachment = empty;
    Color color;
};

}  // namespace qalam
