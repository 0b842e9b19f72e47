/*
 * Registers a climbable with the level on construction and removes it by name on destruction, so
 * the level must outlive the route.
 */
#include "game/entities/objects/ClimbRoute.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/entities/Entity.h"

namespace qalam {

ClimbRoute::ClimbRoute(const Entity& carrier, const Name& kind, Climbable::NodeType topType, float topY, float footY)
    : level(carrier.game.GetLevel()), name(std::string(kind.Text()) + std::to_string(carrier.id)) {
    constexpr float sizeLimit = 150;
    std::vector<Climbable::Node> ends{{topType, {0, topY}, {{2, sizeLimit}}},
                                      {Climbable::NodeType::exit, {0, footY}, {{1, sizeLimit}}}};
    level.AddClimbable(std::make_unique<Climbable>(name, std::move(ends), &carrier));
}

ClimbRoute::~ClimbRoute() {
    level.RemoveClimbable(name);
}

}  // namespace qalam
