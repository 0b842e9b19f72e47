/*
 * Makes an armadillo roll when a hill touches it from behind, or when it is tapped. The collision
 * reaction notes the hill for one update, and the rolling behaviour copies it to a lasting
 * reference that says when to stop. Curling up from fear is left to the shell, which works with a
 * mood of its own.
 */
#include "game/behaviour/Shell.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Rolls down hills, and curls into a ball at the sight of a predator. Sleeps through the middle of the day.
class Armadillo final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 9 && hour < 16; }

    void Clicked() override {
        wakeUp();
        mood = moods::rolling;
    }

private:
    static constexpr float napDelay = 2;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking);
        reactions::AddNapAt(*this, classes::tree, napDelay, 27);
        interaction.AddReaction(reactions::seeTV, 65);
        interaction.AddReaction(reactions::SeeScary, 75);
        interaction.AddCollisionReaction(classes::hill, &Armadillo::feelSlope, 50);
        interaction.AddCollisionReaction(reactions::pushBall, 50);
        interaction.ForgetEachUpdate(hillBehind);
        interaction.AddBehaviour(&Armadillo::roll, 70);
        interaction.AddBehaviour(shell, 70);
        interaction.AddBehaviour(behaviours::watchTV, 80);
        interaction.AddBehaviour(behaviours::PlayWithball, Before(90));
        // Assigning a list replaces the whole table, so a mood left out here has no animation.
        moodAnimations = {{moods::normal, "walk"},
                          {moods::scared, "ball"},
                          {moods::sleeping, "sleep"},
                          {moods::idle, "idle"},
                          {moods::rolling, "roll"}};
    }

    // Going downhill, the slope touches it from behind.
    void feelSlope(const Sighting& seen) {
        // Only the first moment of contact counts; a hill touched in front is one to climb.
        if (seen.source == eyes::collisionBegan && FacesAwayFrom(seen.position.x)) hillBehind = seen.other;
    }

    void roll() {
        // A hill 400 wide is left behind once its centre is more than 200 away. After a tap there
        // is no hill, so the rolling lasts until the animal no longer counts as awakened.
        if (hillBehind) {
            rollingHill = hillBehind;
            mood = moods::rolling;
        } else if (rollingHill && DistanceInX(rollingHill->X()) > rollingHill->data.width / 2) {
            rollingHill.Reset();
            mood = moods::normal;
        } else if (!rollingHill && !persistent.awakened) {
            EndMood(moods::rolling);
        }
    }

    Shell shell{*this, moods::scared};
    Ref<> hillBehind;
    Ref<> rollingHill;
};

template struct Kind<Armadillo>;

}  // namespace qalam
