#pragma once

#include "game/Climbable.h"

namespace qalam {

class Level;

/// A straight way up an entity, which the level offers to climbers for as long as this lasts.
class ClimbRoute {
public:
    /// The two ends are measured down from the entity's centre. The foot is always an exit.
    ClimbRoute(const Entity& carrier, const Name& kind, Climbable::NodeType topType, float topY, float footY);
    ~ClimbRoute();
    ClimbRoute(const ClimbRoute&) = delete;
    ClimbRoute& operator=(const ClimbRoute&) = delete;

private:
    Level& level;
    Name name;
};

}  // namespace qalam
