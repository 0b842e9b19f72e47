#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// Whether a contact with something of that class has begun or ended since the entity's last update.
inline bool WasTouchedBy(const Entity& entity, const Name& className) {
    const auto matches = [&](const Entity::Touch& touch) { return touch.target && touch.target->Is(className); };
    return std::ranges::any_of(entity.collisions, matches);
}

}  // namespace qalam
