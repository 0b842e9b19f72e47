/*
 * Declares the lightning effect, which counts down between strikes in `Update` and reports each
 * strike's brightness through `GetTint`.
 */
#pragma once

#include "game/weather/WeatherEffect.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

/// A bolt every few seconds, with thunder and a flash.
class Lightning final : public WeatherEffect {
public:
    explicit Lightning(Context& services) : WeatherEffect(services, {weathers::lightning, weathers::storm}) {}

    void Destroy() override;
    void Move(float dx) override;
    // `Update` no longer runs at zero strength, so a brightening left by the last strike must not
    // count then.
    float GetTint() const override { return alpha > 0 ? brightening : 1; }

private:
    void Create() override;
    void Update(float dt) override;
    void strike();

    // Null before `Create` and after `Destroy`.
    std::unique_ptr<Sprite> bolt;
    Handle<DisplayObject> flash;
    float strikeTimer = 0;
    float brightening = 1;
};

}  // namespace qalam
