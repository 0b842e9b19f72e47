/*
 * Nearly all of the conduct comes from shared reactions and behaviours, put in order by their
 * numbers; boltWhileFrightened is the animal's own. It drives the sprint from the persistent
 * fright flag. The smelling and butting behaviours are members because they are bound to this one
 * gazelle.
 */
#include "game/behaviour/ButtBlock.h"
#include "game/behaviour/Lingering.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Bolts at any fright; otherwise it stops for flowers and butts blocks out of its way.
class Gazelle final : public Animal {
public:
    using Animal::Animal;

private:
    static constexpr float boltingSprint = 5;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(eyes::FrontTopBotEye());
        interaction.AddReaction(reactions::smellsgood, 50);
        interaction.AddReaction(reactions::PushableAhead, 65);
        interaction.AddBehaviour(&Gazelle::boltWhileFrightened, Before(20));
        interaction.AddBehaviour(stopToSmell, 30);
        interaction.AddBehaviour(kickBlock, Before(90));
        interaction.AddBehaviour(pushJumpable, 100);
        moodAnimations[moods::scared] = "headbutt";
    }

    void boltWhileFrightened() {
        if (persistent.IsFrightened) {
            actions->Sprint(boltingSprint);
        } else {
            // This branch runs on calm updates too, so the end of a fright needs no signal, but it
            // overwrites whatever mood was left from before.
            mood = moods::normal;
        }
    }

    StopToSmell stopToSmell{*this};
    KickBlock kickBlock{*this};
    PushJumpable pushJumpable{*this};
};

template struct Kind<Gazelle>;

}  // namespace qalam
