#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// A timid hunter: it runs from frights and from bells, and dances to music. It sleeps through the day.
class Fox final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 10 && hour < 18; }

private:
    static constexpr float fleeingSprint = 3;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Scary);
        interaction.AddBehaviour(behaviours::FleeFrightener, Before(20));
        interaction.AddBehaviour(&Fox::fleeBell, Before(50));
        interaction.AddBehaviour(behaviours::ListenToMusic, 90);
        scaredMood = moods::scared;
        moodAnimations[moods::scared] = "scared";
        moodAnimations[moods::dance] = "dance";
    }

    void fleeBell() {
        if (!AI.bell) return;
        actions->TurnAwayFrom(AI.bell->x);
        actions->Sprint(fleeingSprint);
    }
};

template struct Kind<Fox>;

}  // namespace qalam
