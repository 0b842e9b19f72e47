#pragma once

#include <optional>

#include "engine/core/Name.h"

namespace qalam {

/// A blend that waits for the running one to finish.
struct QueuedBlend {
    Name animation;
    float blendTime = 0;
    bool loop = true;
};

/// What a sprite is playing, as plain values that a save can keep. Times are in seconds.
struct Playback {
    /// Empty for a sprite that has no animations. It stays the old animation until a blend is complete.
    Name animation;
    float animationTime = 0;
    bool loop = false;
    /// Scales the time of the current animation, but not of a blend.
    float speed = 1;
    /// False once the animation is stopped or has played once to its end; a blend away from it sets it again.
    bool animating = false;

    /// The animation being blended in; empty while there is none.
    Name nextAnimation;
    float nextAnimationTime = 0;
    bool nextLoop = true;
    float blendTime = 1;
    float blendMaxTime = 1;
    std::optional<QueuedBlend> nextBlends;
    /// Whether the latest update mixed two animations.
    bool blending = false;
};

}  // namespace qalam
