/*
 * Combines ready-made reactions with the behaviours stopToSmell and pushJumpable, and decides for
 * itself just what a tap does.
 */
#include "game/behaviour/ButtBlock.h"
#include "game/behaviour/Lingering.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Stops for flowers, and butts blocks out of its way.
class Reindeer final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        // WakeIfAsleep gives true when the tap was spent on waking the reindeer, and then no
        // headbutt follows.
        if (!WakeIfAsleep()) Perform("headbutt");
    }

private:
    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(eyes::FrontTopBotEye());
        interaction.AddReaction(reactions::smellsgood, 50);
        interaction.AddReaction(reactions::PushableAhead, 65);
        interaction.AddBehaviour(stopToSmell, Before(30));
        interaction.AddBehaviour(pushJumpable, 100);
    }

    StopToSmell stopToSmell{*this};
    PushJumpable pushJumpable{*this};
};

template struct Kind<Reindeer>;

}  // namespace qalam
