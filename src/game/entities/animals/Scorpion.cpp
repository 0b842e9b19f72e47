#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Hunts by night. Plays dead when it is tapped, and for as long as it sees a stinky cloud.
class Scorpion final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 5 && hour < 20; }

    void Clicked() override {
        if (!WakeIfAsleep()) clickedTime.Start(2);
    }

private:
    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Scary);
        interaction.AddReaction(
            classes::stinkycloud, [this](const Sighting& /*seen*/) { seesCloud = true; }, 50);
        interaction.ForgetEachUpdate(seesCloud);
        interaction.AddBehaviour(&Scorpion::playDead, 50);
        SetMaxSpeed(100);
        moodAnimations = {{moods::normal, "walk"}, {moods::dead, "dead"}, {moods::sleeping, "sleep"}};
    }

    Flow playDead(Step step) {
        if (!seesCloud && !clickedTime) {
            EndMood(moods::dead);
            return Flow::next;
        }
        clickedTime.Tick(step.dt);
        mood = moods::dead;
        return Flow::hold;
    }

    bool seesCloud = false;
    Countdown clickedTime;
};

template struct Kind<Scorpion>;

}  // namespace qalam
