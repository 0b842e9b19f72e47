#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/World.h"

namespace qalam {

class Storage;

/// The world's clock, and the colour that the hour and the weather give to everything.
class TimeOfDay {
public:
    static constexpr Hour noTarget = -1;

    explicit TimeOfDay(Storage& storage);

    void Update(float dt);
    /// Races to the next time that the clock shows this hour.
    void SetTargetTime(Hour hour);
    void SetTime(Hour time, Hour target = noTarget);
    /// How much the weather darkens (below 1) or brightens the world.
    void SetTintMod(float factor);

    bool IsDay() const { return currentTime > dawn && currentTime < dusk; }
    /// Whether the latest update went past that hour.
    bool Passed(Hour hour) const { return lastTime <= hour && currentTime > hour; }
    Color Tint() const { return tint; }

    static constexpr Hour dawn = 4;
    static constexpr Hour dusk = 20;

    Hour currentTime = 1;
    /// Above 24 while midnight still lies between the clock and its target.
    Hour timeTarget = noTarget;
    int currentDay = 0;

private:
    struct TintEntry {
        Hour time;
        Color tint;
    };
    static constexpr float restingRate = 0.25F;

    void adjustRate(float dt);
    void computeTint();

    std::vector<TintEntry> tints;
    Hour lastTime = 0;
    float rate = restingRate;
    Color tint;
    float modifier = 1;
    float previousModifier = 1;
    float modifierWeight = 1;
};

}  // namespace qalam
