#include "game/entities/Kind.h"
#include "game/entities/objects/ClimbRoute.h"

namespace qalam {

/// Any tree that bears no fruit. Climbers go up into its crown and down again.
class Tree final : public Entity {
public:
    using Entity::Entity;

    void AddToPhysics() override {
        Entity::AddToPhysics();
        route.emplace(*this, classes::tree, Climbable::NodeType::leaf, -data.height / 4, data.height / 4);
    }

private:
    std::optional<ClimbRoute> route;
};

template struct Kind<Tree>;

}  // namespace qalam
