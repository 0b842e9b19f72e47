#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Rushes at prey with snapping jaws. Each alligator dozes at hours of its own.
class Alligator final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return Modulo(static_cast<float>(id % 10) + hour, 10) < 3; }

    void Clicked() override {
        wakeUp();
        rush();
    }

private:
    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddReaction(reactions::SeeTasty, 67);
        interaction.AddBehaviour(&Alligator::hunt, 88);
        moodAnimations[moods::scary] = "scary";
    }

    void hunt() {
        if (!AI.tasty) {
            if (!persistent.awakened) EndMood(moods::scary);
        } else if (FacesAwayFrom(AI.tasty->X())) {
            mood = moods::normal;
            actions->TurnAround();
        } else {
            rush();
        }
    }

    void rush() {
        mood = moods::scary;
        actions->Sprint(1.5F);
    }
};

template struct Kind<Alligator>;

}  // namespace qalam
