#pragma once

#include "game/weather/WeatherEffect.h"

namespace qalam {

/// Drift across the sky, behind the landscape.
class Clouds final : public WeatherEffect {
public:
    explicit Clouds(Context& services) : WeatherEffect(services, {weathers::storm, weathers::clouds}) {}

    float GetTint() const override { return Overcast(); }
    void SetTint(Color tint);

private:
    void Create() override;
    void Update(float dt) override;
};

}  // namespace qalam
