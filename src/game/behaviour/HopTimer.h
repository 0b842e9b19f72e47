#pragma once

#include "engine/core/Vec2.h"
#include "game/behaviour/Behaviour.h"

namespace qalam {

class Animal;

/// Paces an animal that gets about by hops alone. Between hops, its mood says whether its feet are on the ground.
class HopTimer final : public Behaviour {
public:
    explicit HopTimer(Animal& hopper);

    /// Hops at uneven pauses of one to four seconds. A kind with a pace of its own uses `Wait` and `WantHop` instead.
    Flow Run(Step step) override;
    void Persist(Archive& archive) override;

    bool IsDue() const;
    /// `CountDown`, for an animal that has nothing else to do: it also sets the mood.
    void Wait(float dt);
    void CountDown(float dt);
    /// The hop after this one is due `pause` seconds later.
    void WantHop(float pause);
    /// Makes the hop that is wanted, if any.
    Flow Hop(Vec2 jump);

private:
    Animal& animal;
    /// Counts down to the next hop.
    float timeSinceLastJump = 0;
};

}  // namespace qalam
