/*
 * Turns an alligator towards the prey it sees and sprints at it in the scary mood, which a tap
 * also sets off.
 */
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Rushes at prey with snapping jaws. Each alligator dozes at hours of its own.
class Alligator final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override {
        // With id 7 at hour 5 this is 12 modulo 10 = 2, which is below 3, so it dozes. Its dozes
        // begin at 3 and 13.
        return Modulo(static_cast<float>(id % hoursBetweenDozes) + hour, hoursBetweenDozes) < hoursOfADoze;
    }

    void Clicked() override {
        wakeUp();
        rush();
    }

private:
    static constexpr int hoursBetweenDozes = 10;
    static constexpr float hoursOfADoze = 3;
    static constexpr float rushingSprint = 1.5F;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        interaction.AddReaction(reactions::SeeTasty, 67);
        interaction.AddBehaviour(&Alligator::hunt, 88);
        moodAnimations[moods::scary] = "scary";
    }

    void hunt() {
        if (!AI.tasty) {
            // While it counts as awakened, the scary mood stays even with no prey in sight.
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
        actions->Sprint(rushingSprint);
    }
};

template struct Kind<Alligator>;

}  // namespace qalam
