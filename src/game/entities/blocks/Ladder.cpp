/*
 * Builds a climbing route when the ladder enters the physics world, and from then on only makes
 * offers: offerClimb writes the ladder into the animal's AI and does not move the animal itself.
 */
#include "game/entities/Animal.h"
#include "game/entities/Kind.h"
#include "game/entities/objects/ClimbRoute.h"

namespace qalam {

/// Offers itself to the animals that pass its foot and know how to climb it.
class Ladder final : public Entity {
public:
    using Entity::Entity;

    void AddToPhysics() override {
        Entity::AddToPhysics();
        route.emplace(*this, type, Climbable::NodeType::exit, topY, footY);
    }

private:
    static constexpr float topY = -220;
    static constexpr float footY = 120;

    void CreateInteractions() override {
        interaction.AddEye(eyes::LadderEye());
        interaction.AddReaction(classes::climbLadder, &Ladder::offerClimb, 50);
    }

    void offerClimb(const Sighting& seen) {
        Animal* animal = Animal::From(seen.other);
        // An animal that is already climbing or asleep keeps the target it has.
        if (animal && !animal->persistent.IsClimbing && !animal->isSleeping) animal->AI.Climbable = *this;
    }

    // Empty until AddToPhysics; a second call there would replace the route.
    std::optional<ClimbRoute> route;
};

template struct Kind<Ladder>;

}  // namespace qalam
