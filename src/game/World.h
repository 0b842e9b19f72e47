#pragma once

#include "engine/core/Name.h"

namespace qalam {

inline constexpr float levelWidth = 4096;
inline constexpr float worldWidth = 4 * levelWidth;
inline constexpr float worldHeight = 768;
/// The y of the ground's walking surface.
inline constexpr float groundY = 724;

/// The day clock's time, above 0 and up to 24.
using Hour = float;
inline constexpr Hour hoursInDay = 24;

namespace weathers {
inline constexpr Name clear = "clear";
inline constexpr Name clouds = "clouds";
inline constexpr Name fog = "fog";
inline constexpr Name lightning = "lightning";
inline constexpr Name rain = "rain";
inline constexpr Name storm = "storm";
inline constexpr Name thunder = "thunder";
inline constexpr Name wind = "wind";
}  // namespace weathers

/// One update of the world, as an entity sees it.
struct Step {
    /// Seconds.
    float dt;
    Hour hour;
    const Name& weather;

    bool IsRaining() const { return weather == weathers::rain || weather == weathers::storm; }
};

}  // namespace qalam
