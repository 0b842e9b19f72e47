#include "game/behaviour/Climber.h"
#include "game/entities/animals/AnimalKind.h"

namespace qalam {

/// Climbs trees and naps at their foot, and flees big animals. A tap makes it let go.
class Caterpillar final : public Animal {
public:
    using Animal::Animal;

    void Clicked() override { climber.StopClimbing(); }

private:
    static constexpr Eye shortFrontEye{eyes::front, {0.5F, 0}, {0.5F, 0}};
    static constexpr Eye tailEye{eyes::back, {-0.5F, 0}, {-1, 0}};
    static constexpr float napDelay = 2;

    void CreateInteractions() override {
        interaction.Add(sets::Animal, sets::Walking, sets::Peaceful);
        interaction.AddEye(shortFrontEye);
        interaction.AddEye(tailEye);
        reactions::AddNapAt(*this, classes::tree, napDelay, 27);
        interaction.AddReaction(reactions::SeeBigAnimal, 65);
        interaction.AddBehaviour(climber, Climber::priority);
        moodAnimations[moods::scared] = "walk";
    }

    Climber climber{*this};
};

template struct Kind<Caterpillar>;

}  // namespace qalam
