/*
 * Sets up an insect that alternates brief flights with rests, by adding the perching behaviours to
 * what Hatch provides.
 */
#include "game/entities/flyers/Insect.h"

namespace qalam {

/// Makes short, low flights, and rests on a perch or the ground after each.
class Ladybug final : public Insect {
public:
    using Insect::Insect;

    /// Its drawing faces left.
    void Initialize() override { flipped = true; }
    bool SleepyTime(Hour /*hour*/) const override { return false; }
    // Either side is possible, whichever way it looks: from x 1000 the target lies between 900 and
    // 1100, before InsideOpenWorld has its say.
    Vec2 GetRandomTarget() override { return {InsideOpenWorld(X() + random.Whole(-100, 100)), random.Whole(450, 600)}; }

private:
    void CreateInteractions() override {
        Hatch({.flyPower = 16, .maxSpeed = 50, .flapInterval = 0.01F});
        maxFlyTime = 5;
        // Must come after Hatch, whose own table has an animation for flying only.
        moodAnimations = {{moods::flying, "flight"}, {moods::perched, "idle"}};
        for (const Eye& eye : {eyes::FrontEye(3), eyes::FrontUpEye(3), eyes::FrontDownEye(3), eyes::BackEye(2)})
            interaction.AddEye(eye);
        interaction.AddReaction(flyer::SeePerch, 25);
        interaction.AddBehaviour(flyer::HandleFlying, 20);
        interaction.AddBehaviour(flyer::NeedToPerch, 30);
        interaction.AddBehaviour(flyer::FindTarget, 40);
        interaction.AddBehaviour(flyer::Perch, 50);
        interaction.AddBehaviour(flyer::Fly, 120);
    }
};

template struct Kind<Ladybug>;

}  // namespace qalam
