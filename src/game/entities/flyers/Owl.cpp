/*
 * Hunts in one behaviour that runs through prey sighted, swoop, ride and pause. A sighting sets
 * targetEntity, the swoop hands it over to the talons, and targetTime limits the ride. Every drop
 * starts blockTimer, which holds off the next sighting.
 */
#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/behaviour/Grip.h"
#include "game/entities/flyers/FlyerKind.h"

namespace qalam {

/// Sleeps by day. At night it snatches small animals, gives them a ride and lets them go.
class Owl final : public Bird {
public:
    using Bird::Bird;

    // Both ends are left out, so it is awake at 5 and at 20.
    bool SleepyTime(Hour hour) const override { return hour > 5 && hour < 20; }

    /// Forgets to flap for a moment.
    void Clicked() override {
        flight.flyPower = 0;
        game.context.stage.scheduler.After(*this, stunnedMilliseconds, [this] { flight.flyPower = usualFlyPower; });
        DropCarried();
    }

    void Persist(Archive& archive) override {
        Bird::Persist(archive);
        archive("targetEntity", targetEntity, classes::birdtarget);
        archive("targetTime", targetTime, 0, longestRide);
        archive("blockTimer", blockTimer, longestPause);
    }

private:
    static constexpr float stunnedMilliseconds = 1500;
    /// How far below its centre it carries its prey, in radii.
    static constexpr float talonsDrop = 0.65F;
    static constexpr int shortestRide = 5;
    static constexpr int longestRide = 15;
    static constexpr int shortestPause = 2;
    static constexpr int longestPause = 5;

    void CreateInteractions() override {
        Bird::CreateInteractions();
        for (const Eye& eye : {eyes::FrontDownEye(20), eyes::BackDownBirdEye(20), eyes::FrontDownBirdEye(20)})
            interaction.AddEye(eye);
        interaction.AddReaction(classes::birdtarget, &Owl::noticePrey, 60);
        interaction.AddBehaviour(&Owl::hunt, 60);
        interaction.Keep(talons);
    }

    void noticePrey(const Sighting& seen) {
        // Prey that something else already carries is left alone.
        if (!talons && !blockTimer && !seen.other.carrier) targetEntity = seen.other;
    }

    void hunt(Step step) {
        const bool sleepy = SleepyTime(step.hour);
        // The limit is tested before carry counts down, so a ride that reaches 0 ends in the next
        // update.
        if (talons.Lost() || (talons && (targetTime <= 0 || sleepy))) DropCarried();
        if (sleepy || targetEntity.Lost()) targetEntity.Reset();
        if (targetEntity) swoop();
        if (talons) carry(step.dt);
        blockTimer.Tick(step.dt);
    }

    void swoop() {
        object->ToFront();
        flyTarget = targetEntity->Position();
        if (!ReachedTarget()) return;
        // The exchange empties targetEntity, or the owl would swoop again at the animal it already
        // holds.
        talons.Take(*std::exchange(targetEntity, {}));
        flyTarget = GetNewTarget();
        targetTime = random.Whole(shortestRide, longestRide);
    }

    void carry(float dt) {
        // Stops at 0, the lower bound of the saved range.
        targetTime = std::max(0.0F, targetTime - dt);
        // Y grows downwards, so the smaller value keeps the prey out of the ground: with groundY
        // 700 and a prey radius of 30, it hangs no lower than 670.
        talons.HoldAt({X(), std::min(Y() + talonsDrop * Radius(), groundY - talons->Radius())});
    }

    // A tap comes here with empty talons too, and still costs the owl its target and a pause.
    void DropCarried() {
        talons.Release();
        targetEntity.Reset();
        flyTarget = GetNewTarget();
        blockTimer.Start(random.Whole(shortestPause, longestPause));
    }

    Grip talons{*this, Grip::Hold::asItIs, "targetCaught", classes::birdtarget};
    Ref<> targetEntity;
    float targetTime = 0;
    Countdown blockTimer;
};

template struct Kind<Owl>;

}  // namespace qalam
