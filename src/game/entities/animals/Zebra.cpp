/*
 * Hands the posing over to a Posing member and sets up the rest as reactions and behaviours. A tap
 * and the behaviour list reach the same member, so its state is shared between them.
 */
#include "game/behaviour/Posing.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Poses for the animals that it meets, and sits down to watch television.
class Zebra final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override {
        if (!WakeIfAsleep()) posing.Request();
    }

private:
    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Jumping, sets::Peaceful);
        interaction.AddReaction(reactions::turnToTV, 70);
        posing.AddAudienceReaction(80);
        interaction.AddBehaviour(posing, 60);
        interaction.AddBehaviour(behaviours::SitToWatchTV, 80);
        SetMaxSpeed(60);
        // This assigns the whole map instead of adding to it, so a mood that isn't listed has no
        // entry afterwards.
        moodAnimations = {{moods::normal, "walk"}, {moods::scared, "walk"}, {moods::sleeping, "sleep"},
                          {moods::idle, "idle1"},  {moods::stand, "pose"},  {moods::sit, "sit"}};
    }

    Posing posing{*this};
};

template struct Kind<Zebra>;

}  // namespace qalam
