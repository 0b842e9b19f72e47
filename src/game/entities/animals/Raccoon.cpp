/*
 * Leaves gems to carryToHome, and uses isBusyWithGem to switch fear off during the job: Frighten
 * drops new scares, and cower lets the raccoon carry on.
 */
#include "game/behaviour/CarryToHome.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Cannot resist a gem, and carries each one off to its den. Without one, it is timid.
class Raccoon final : public Animal {
public:
    using Animal::Animal;

    // Both ends are excluded, so 9 and 16 themselves give false.
    bool SleepyTime(Hour hour) const override { return hour > 9 && hour < 16; }

    void Frighten(Entity* source) override {
        if (!isBusyWithGem) Animal::Frighten(source);
    }

private:
    static constexpr float home = 3900;
    static constexpr Vec2 jointPosition{10, -10};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        interaction.AddReaction(reactions::SeeShiny, 50);
        interaction.AddBehaviour(carryToHome, 19);
        interaction.AddBehaviour(&Raccoon::cower, Before(20));
        scaredMood = moods::scared;
        moodAnimations[moods::staring] = "stare";
        moodAnimations[moods::carrying] = "carry";
        moodAnimations[moods::climbing] = "climb";
        moodAnimations[moods::scared] = "scared";
    }

    // Frighten cannot undo a scare from before the raccoon got busy, so the same check is needed
    // here to keep an earlier fright from interrupting the job.
    Flow cower() { return isBusyWithGem ? Flow::next : behaviours::CowerWhileFrightened(*this); }

    CarryToHome carryToHome{*this, home, jointPosition};
};

template struct Kind<Raccoon>;

}  // namespace qalam
