/*
 * Moves the bats one by one inside a group placed at roost. On each visible update fly moves a bat
 * and marks whether it is leaving, DropLeavers then removes the marked ones, and an empty swarm
 * ends the effect. A tap only sets scattered, which makes fly use each bat's own speed instead of
 * the common one.
 */
#include "game/entities/effects/EffectKind.h"
#include "game/entities/effects/Swarm.h"

namespace qalam {

/// Brings on the night, and then sweeps across the screen in a swarm, which scatters when it is tapped.
class Bat final : public Effect {
public:
    using Effect::Effect;

    void Display(Group& parent, bool /*isNew*/) override {
        SetSprite(swarm.Gather(parent));
        object->SetPosition(roost);
        swarm.AddAnimals("art/bat.json", {60, 80}, "fly", [this](Swarm::Member& bat) {
            bat.Shown().SetPosition({swarm.layout.Whole(-spread, spread), swarm.layout.Whole(-spread, spread)});
            // One speed is stored per bat, in the order of their numbers, which fly relies on.
            ownSpeeds.push_back(swarm.layout.Whole(-fastestOwnSpeed, fastestOwnSpeed));
        });
    }

    void SetGame() override { game.GoToNight(); }
    void Clicked() override { scattered = true; }

    void Update(Step step) override {
        // Bats that dawn catches on their way must not hang in the air all day.
        object->isVisible = step.hour >= wakingHour || step.hour < roostingHour;
        // While hidden, lifeTime stands still too, so the flight goes on where it stopped when
        // night returns.
        if (!object->isVisible) return;
        lifeTime += step.dt;
        for (Swarm::Member& bat : swarm.members) fly(bat, step.dt);
        swarm.DropLeavers();
        destroy = swarm.members.empty();
    }

    void Persist(Archive& archive) override {
        Effect::Persist(archive);

        archive("lifeTime", lifeTime, 0, longestFlight);
    }

private:
    static constexpr Vec2 roost{-200, 500};
    static constexpr Hour wakingHour = 21;
    static constexpr Hour roostingHour = 3;
    static constexpr int spread = 125;
    static constexpr float outOfSight = 100;
    static constexpr float longestFlight = 100;
    // In units an update.
    static constexpr float swarmSpeed = 10;
    static constexpr int fastestOwnSpeed = 25;
    static constexpr float climbPerSecond = 3;

    void fly(Swarm::Member& bat, float dt) {
        // Numbers start at 1. Indexing by number and not by place in the swarm keeps each speed
        // with its bat after others have been dropped.
        const float forward = scattered ? ownSpeeds[bat.number - 1] : swarmSpeed;
        // The climb steepens with age: after 2 seconds it is 6 units an update, and negative y is
        // up.
        const Vec2 step{forward - lifeTime * dt, swarm.Flutter(bat, lifeTime, dt) - climbPerSecond * lifeTime};
        DisplayObject& shown = bat.Shown();
        shown.Translate(step);
        shown.scale.x = std::copysign(shown.scale.x, forward);
        // A bat flying left is already mirrored by its scale. Its step (-10, 0) has an angle of
        // 180 degrees, and the extra 180 turns it upright again.
        shown.SetRotation(Degrees(step.Angle()) + (forward < 0 ? 180.0F : 0.0F));
        const Vec2 onStage = roost + shown.Position();
        // Only the top and right edges count. A bat that flies left goes out over the top in the
        // end, because its climb keeps growing.
        bat.leaving = onStage.y < -outOfSight || onStage.x > contentWidth + outOfSight;
    }

    Swarm swarm{*this};
    std::vector<float> ownSpeeds;
    float lifeTime = 0;
    bool scattered = false;
};

template struct Kind<Bat>;

}  // namespace qalam
