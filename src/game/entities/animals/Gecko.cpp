#include "game/behaviour/Climber.h"
#include "game/behaviour/Tongue.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Climbs trees, and catches bugs with its tongue.
class Gecko final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        // A flick asked for in mid-climb would come only once it is down again.
        if (!WakeIfAsleep() && !persistent.IsClimbing) tongue.Flick();
    }

private:
    Vec2 mouthdelta() const { return {0.3F * data.width, 8}; }

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(eyes::BugEye());
        interaction.AddReaction(reactions::seeBug, 50);
        interaction.AddBehaviour(climber, Climber::priority);
        interaction.AddBehaviour(tongue, 50);
        SetMaxSpeed(100);
        moodAnimations[moods::climbing] = "climb";
    }

    Climber climber{*this};
    Tongue tongue{*this, mouthdelta()};
};

template struct Kind<Gecko>;

}  // namespace qalam
