#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Sleeps by day and dances to the radio. For a hunter, it is easily frightened.
class Wolf final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 10 && hour < 18; }

private:
    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Scary);
        interaction.AddBehaviour(behaviours::FleeFrightener, Before(20));
        interaction.AddBehaviour(behaviours::ListenToMusic, 90);
        SetMaxSpeed(100);
        scaredMood = moods::scared;
        moodAnimations[moods::scared] = "scared";
        moodAnimations[moods::dance] = "dance";
    }
};

template struct Kind<Wolf>;

}  // namespace qalam
