#pragma once

#include "game/actions/Actions.h"

namespace qalam {

/// Adds flapping, and a pause between turns so that a flyer does not flicker over its target.
class FlyingActions final : public Actions {
public:
    explicit FlyingActions(Animal& flyer) : Actions(flyer) { maxSpeed = 50; }

    void TurnAround() override;
    /// Flaps towards the target, which lies at that offset, when a flap is due. Only gravity brings a flyer down.
    bool Fly(float dt, Vec2 offset);

    float flapInterval = 0.1F;
    /// The largest flap.
    float flyPower = 120;
    /// Seconds until the next turn is allowed.
    float flipTime = 0.5F;

private:
    float timeSinceLastFly = 0;
};

}  // namespace qalam
