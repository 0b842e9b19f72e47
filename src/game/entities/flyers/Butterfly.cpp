#include "game/entities/flyers/Insect.h"

namespace qalam {

/// Flutters far ahead in long stretches. It rests, eats, flees and sleeps as a bird does.
class Butterfly final : public Insect {
public:
    using Insect::Insect;

    Vec2 GetRandomTarget() override {
        const float ahead = random.Whole(400, 800) * static_cast<float>(lookDirection);
        return {InsideOpenWorld(X() + ahead), random.Whole(250, 550)};
    }

private:
    void CreateInteractions() override {
        Bird::CreateInteractions();
        Hatch({.flyPower = 20, .maxSpeed = 50, .flapInterval = 0.04F, .animation = "flight"});
        interaction.AddBehaviour(flyer::FindTarget, 20);
        // Run a second time, this halves the pause between its turns.
        interaction.AddBehaviour(flyer::HandleFlying, 80);
    }
};

template struct Kind<Butterfly>;

}  // namespace qalam
