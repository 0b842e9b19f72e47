/*
 * Turns the sight of an animal ahead into a kick. noticeRival stores the rival, startKick faces it
 * and hands it to the strike in kick, and the strike calls back landKick to throw the victim. The
 * stored rival is registered to be forgotten each update, so it has to be sighted again before
 * another kick can start. Hopping, fleeing, cake and ball games run as separate behaviours beside
 * this chain.
 */
#include "game/behaviour/HopTimer.h"
#include "game/behaviour/Lingering.h"
#include "game/behaviour/Strike.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Bounds about, kicks whoever stands in front of it, and stops for cake.
class Kangaroo final : public Animal {
public:
    using Animal::Animal;

    // Both ends are excluded: 12 and 16 themselves give false.
    bool SleepyTime(Hour hour) const override { return hour > 12 && hour < 16; }

    void Clicked() override {
        behaviours::RouseForTrick(*this);
        Perform("attack");
    }

private:
    static constexpr Vec2 bound{3, 2.5F};
    static constexpr Vec2 escapeBound{4, 4};
    static constexpr float kickPower = 20;
    static constexpr float kickLandsAt = 0.5F;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        interaction.AddReaction(classes::animal, &Kangaroo::noticeRival, 28);
        interaction.AddReaction(reactions::seeCake, 70);
        interaction.AddCollisionReaction(reactions::pushBall, 50);
        interaction.AddBehaviour(behaviours::CowerWhileFrightened, 20);
        interaction.AddBehaviour(&Kangaroo::startKick, 28);
        interaction.AddBehaviour(kick, 28);
        interaction.AddBehaviour(stopToMakeParty, Before(30));
        interaction.AddBehaviour(hopTimer, 40);
        // A second turn undoes the first, unless it is far from home.
        interaction.AddBehaviour(behaviours::TurnOnEdgeAhead, Before(50));
        interaction.AddBehaviour([this] { return behaviours::HopFromScary(*this, escapeBound); }, 80);
        interaction.AddBehaviour(behaviours::PlayWithball, Before(90));
        interaction.AddBehaviour([this] { return hopTimer.Hop(bound); }, Before(90));
        interaction.ForgetEachUpdate(kichSmallAnimals);
        moodAnimations = {{moods::jumping, "walk"},   {moods::normal, "idle"}, {moods::wantsToJump, "idle"},
                          {moods::sleeping, "sleep"}, {moods::kick, "attack"}, {moods::scared, "scared"}};
    }

    void noticeRival(const Sighting& seen) {
        // Sightings through other eyes do not count. While the kick has a victim no new rival is
        // taken, so a second animal ahead cannot replace the first in mid-kick.
        if (seen.source == eyes::front && !kick.HasVictim()) kichSmallAnimals = seen.other;
    }

    void startKick() {
        if (!kichSmallAnimals || !Ground()) return;
        // At rest its picture lags behind its turns, and it would kick with its back to the rival.
        if (!sprite->Flipping()) SnapToLookDirection();
        kick.StartAtFraction(kichSmallAnimals.Get(), kickLandsAt);
    }

    void landKick(Entity* victim) {
        // The push grows with the victim's mass: 2 gives {40, -40} and 5 gives {100, -100}, before
        // Forward applies the kangaroo's direction. Negative y is up. The victim can arrive here
        // as null, and then nothing is thrown.
        if (victim) actions->Throw(*victim, Forward({kickPower * victim->mass, -kickPower}));
    }

    HopTimer hopTimer{*this};
    StopToMakeParty stopToMakeParty{*this};
    Strike kick{*this, {"attack", classes::animal, "punchAnimal"}, [this](Entity* victim) { landKick(victim); }};
    Ref<> kichSmallAnimals;
};

template struct Kind<Kangaroo>;

}  // namespace qalam
