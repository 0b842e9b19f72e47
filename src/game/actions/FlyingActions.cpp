/*
 * Limits how often a flyer turns and flaps, and shapes each flap by the target's offset and the
 * present speed.
 */
#include "game/actions/FlyingActions.h"

#include "game/entities/Animal.h"

namespace qalam {

void FlyingActions::TurnAround() {
    constexpr float pauseBetweenTurns = 0.3F;
    // Exactly 0 still blocks a turn; the time must fall below it.
    if (flipTime >= 0) return;
    flipTime = pauseBetweenTurns;
    Actions::TurnAround();
}

bool FlyingActions::Fly(float dt, Vec2 offset) {
    if ((timeSinceLastFly += dt) <= flapInterval) return false;
    timeSinceLastFly = 0;

    const Vec2 speed = animal.speed;
    Vec2 flap;
    if (speed.x * static_cast<float>(Sign(offset.x)) < maxSpeed) flap.x = std::clamp(offset.x, -flyPower, flyPower);
    if (offset.y < 0 && speed.y > -maxSpeed) flap.y = std::max(-flyPower, offset.y);
    // The target is below but the fall is too fast, so this flap pushes up to brake.
    if (offset.y > 0 && speed.y > maxSpeed) flap.y = -std::min(speed.y, offset.y) * animal.mass / 3;
    animal.body->ApplyImpulse(flap * animal.mass);
    return true;
}

}  // namespace qalam
