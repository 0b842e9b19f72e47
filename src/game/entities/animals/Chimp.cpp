#include "game/behaviour/Strike.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Punches small animals out of its way, and dances to music or when it is tapped.
class Chimp final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        wakeUp(danceTime);
        sprite->BlendToAnimation("dance", 0.3F);
        // Waking would otherwise blend to its walk, and cut the dance short.
        if (isSleeping) mood = lastMood = normalMood;
    }

private:
    static constexpr float danceTime = 4;
    static constexpr float windUp = 0.5F;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        interaction.AddReaction(classes::smallanimal, &Chimp::noticeSmallAnimal, 28);
        interaction.AddBehaviour(&Chimp::startPunch, 28);
        interaction.AddBehaviour(punch, 28);
        interaction.AddBehaviour(behaviours::ListenToMusic, 81);
        interaction.ForgetEachUpdate(smallAnimal);
    }

    void noticeSmallAnimal(const Sighting& seen) {
        if (seen.source == eyes::front && !punch.HasVictim()) smallAnimal = seen.other;
    }

    void startPunch() {
        if (smallAnimal) punch.Start(smallAnimal.Get(), windUp);
    }

    void landPunch(Entity* victim) {
        if (victim) actions->Throw(*victim, Forward({10, -20}));
    }

    Strike punch{*this, {"punch", classes::smallanimal, "punchAnimal"}, [this](Entity* victim) { landPunch(victim); }};
    Ref<> smallAnimal;
};

template struct Kind<Chimp>;

}  // namespace qalam
