#pragma once

#include <optional>

#include "engine/display/Easing.h"

namespace qalam {

/// The values that a display object moves to, from those it has once the delay is over. Times are in milliseconds.
struct Transition {
    float time = 500;
    float delay = 0;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> rotation;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> alpha;
    Easing easing = easing::linear;
};

}  // namespace qalam
