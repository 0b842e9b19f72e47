/*
 * Runs in two phases told apart by height: it falls until landingHeight, then raises the ground
 * until highestLift and ends. During the fall it frightens the animals and keeps bodies from going
 * to sleep, which Calm undoes.
 */
#include "game/entities/Animal.h"
#include "game/entities/commands/Tremor.h"

namespace qalam {

/// Drops out of the sky, and lands so hard that the ground jumps.
class Weight final : public Tremor {
public:
    using Tremor::Tremor;

    // Takes only x from the caller; the y comes from the fall.
    void MoveTo(Vec2 position) override { Tremor::MoveTo({position.x, height}); }

    void Update(Step step) override {
        if ((clock += step.dt) > longestLife) return End();
        if (height < landingHeight) return fall(step.dt);
        // Rises from the moment of landing and reaches 100 after about 0.45 seconds.
        const float lift = (clock - hitTime) * liftingSpeed;
        if (lift >= highestLift) return End();
        game.GetLevel().LiftGround(lift);
    }

private:
    static constexpr float longestLife = 3;
    static constexpr float startingHeight = -500;
    static constexpr float landingHeight = 600;
    /// The share by which its speed grows each second.
    static constexpr float acceleration = 4;
    static constexpr float liftingSpeed = 220;
    static constexpr float highestLift = 100;

    void fall(float dt) {
        // The cap makes height exactly equal to landingHeight, which is what ends the falling
        // phase.
        height = std::min(landingHeight, height + fallSpeed * dt);
        // The speed compounds: updates of 0.02 seconds multiply it by 1.08, and the fall takes
        // about two seconds.
        fallSpeed *= 1 + acceleration * dt;
        // Overwritten throughout the fall, so it is left holding the time of landing.
        hitTime = clock;
        object->SetY(height);
        game.EffectAnimals([this](Animal& animal) { animal.Frighten(this); });
        game.EffectEntities([this](Entity& entity) { keepAwake(entity.body.get()); });
    }

    void keepAwake(Body* other) {
        // Skips bodies that were already barred from sleeping. Calm must not change those, and a
        // body caught on an earlier update isn't listed twice.
        if (!other || !other->IsSleepingAllowed()) return;
        other->SetSleepingAllowed(false);
        keptAwake.emplace_back(*other);
    }

    void Calm() override {
        for (const Handle<Body>& other : keptAwake) {
            // A body may have gone since it was listed, so the handle is tested first.
            if (other) other->SetSleepingAllowed(true);
        }
    }

    float clock = 0;
    float hitTime = 0;
    float height = startingHeight;
    float fallSpeed = 2;
    std::vector<Handle<Body>> keptAwake;
};

template struct Kind<Weight>;

}  // namespace qalam
