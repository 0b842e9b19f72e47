#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Curls up while it sees a predator; sleeps through the afternoon.
class Hedgehog final : public Animal {
public:
    using Animal::Animal;

    bool SleepyTime(Hour hour) const override { return hour > 11 && hour < 17; }

    void Clicked() override {
        wakeUp();
        // It curls up anew even when it is a ball already.
        lastMood = moods::normal;
        mood = moods::scared;
        body->ApplyImpulse(startledHop);
    }

private:
    static constexpr Vec2 startledHop{0, -10};

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddBehaviour(&Hedgehog::curlUp, 70);
        moodAnimations[moods::scared] = "scared";
    }

    Flow curlUp() {
        if (AI.scary) mood = moods::scared;
        if (AI.scary || mood != moods::scared) return Flow::next;
        if (!persistent.awakened) mood = moods::normal;
        return Flow::hold;
    }
};

template struct Kind<Hedgehog>;

}  // namespace qalam
