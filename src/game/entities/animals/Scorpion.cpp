#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Hunts by night. Plays dead when it is tapped, and for as long as it sees a stinky cloud.
class Scorpion final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 5 && hour < 20; }

    void Clicked() override {
        if (!WakeIfAsleep()) clickedTime.Start(playingDeadTime);
    }

private:
    static constexpr float playingDeadTime = 2;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Scary);
        interaction.AddReaction(classes::stinkycloud, &Scorpion::noticeCloud, 50);
        interaction.ForgetEachUpdate(terrifying);
        interaction.AddBehaviour(&Scorpion::playDead, 50);
        SetMaxSpeed(100);
        moodAnimations = {{moods::normal, "walk"}, {moods::dead, "dead"}, {moods::sleeping, "sleep"}};
    }

    void noticeCloud(const Sighting& seen) { terrifying = seen.other; }

    Flow playDead(Step step) {
        if (!terrifying && !clickedTime) {
            EndMood(moods::dead);
            return Flow::next;
        }
        clickedTime.Tick(step.dt);
        mood = moods::dead;
        // From a run it would slide on into the cloud, where it cannot see it, and get straight up again.
        if (Ground()) actions->Brake();
        return Flow::hold;
    }

    Ref<> terrifying;
    Countdown clickedTime;
};

template struct Kind<Scorpion>;

}  // namespace qalam
