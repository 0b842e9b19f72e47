#pragma once

#include "game/weather/WeatherEffect.h"

namespace qalam {

/// Wide veils that slide over one another in front of the world.
class Fog final : public WeatherEffect {
public:
    explicit Fog(Context& services) : WeatherEffect(services, {weathers::fog}) {}

    void Move(float dx) override { ShiftPieces(dx); }

private:
    void Create() override;
    void Update(float dt) override;
};

}  // namespace qalam
