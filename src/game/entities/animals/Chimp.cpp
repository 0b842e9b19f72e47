/*
 * Makes a chimp punch the small animal in front of it, and dance when tapped. A sighting marks the
 * victim for one update, startPunch hands it to the strike, and the strike calls back when the
 * blow is to land.
 */
#include "game/behaviour/Strike.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Punches small animals out of its way, and dances to music or when it is tapped.
class Chimp final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override { behaviours::DanceForAWhile(*this); }

private:
    static constexpr Vec2 punchImpulse{10, -20};
    static constexpr float windUp = 0.5F;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        interaction.AddReaction(classes::smallanimal, &Chimp::noticeSmallAnimal, 28);
        interaction.AddBehaviour(&Chimp::startPunch, 28);
        interaction.AddBehaviour(punch, 28);
        interaction.AddBehaviour(behaviours::ListenToMusic, 81);
        interaction.ForgetEachUpdate(kichSmallAnimals);
    }

    void noticeSmallAnimal(const Sighting& seen) {
        // While a punch has its victim, no other animal is marked, so the blow is not redirected
        // halfway.
        if (seen.source == eyes::front && !punch.HasVictim()) kichSmallAnimals = seen.other;
    }

    void startPunch() {
        // A victim that has gone is let go first, which frees the punch for the next one.
        if (punch.VictimGone()) punch.CallOff();
        if (kichSmallAnimals) punch.Start(kichSmallAnimals.Get(), windUp);
    }

    void landPunch(Entity* victim) {
        // The victim may be null by the time the blow lands, and then nothing is thrown.
        if (victim) actions->Throw(*victim, Forward(punchImpulse));
    }

    Strike punch{*this, {"punch", classes::smallanimal, "punchAnimal"}, [this](Entity* victim) { landPunch(victim); }};
    Ref<> kichSmallAnimals;
};

template struct Kind<Chimp>;

}  // namespace qalam
