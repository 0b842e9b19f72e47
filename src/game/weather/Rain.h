#pragma once

#include "game/weather/WeatherEffect.h"

namespace qalam {

/// Drops in front of the world, slanted by the wind.
class Rain final : public WeatherEffect {
public:
    explicit Rain(Context& services) : WeatherEffect(services, {weathers::rain, weathers::wind, weathers::storm}) {}

    void Move(float dx) override { ShiftPieces(dx); }
    float GetTint() const override { return Overcast(); }
    void SetWind(float strength) { wind = strength; }

private:
    void Create() override;
    void Update(float dt) override;

    float wind = 0;
};

}  // namespace qalam
