#pragma once

#include "game/weather/Clouds.h"
#include "game/weather/Fog.h"
#include "game/weather/Lightning.h"
#include "game/weather/Rain.h"

namespace qalam {

/// What carries over from one visit to the world to the next without being saved.
struct WorldMemory {
    explicit WorldMemory(Context& context) : lightning(context), rain(context), fog(context), clouds(context) {}

    std::array<WeatherEffect*, 4> WeatherEffects() { return {&lightning, &rain, &fog, &clouds}; }

    Lightning lightning;
    Rain rain;
    Fog fog;
    Clouds clouds;
    /// Seconds until the next lemon: all lemon trees share one wait.
    std::optional<float> lemonTime;
};

}  // namespace qalam
