/*
 * Keeps the list of grounds being stood on, one entry for each pair of entity and element.
 */
#include "game/entities/Footing.h"

#include "game/entities/Entity.h"

namespace qalam {

void Footing::Land(const Ground& ground) {
    if (!ground.entity) return;
    // Removing the pair first prevents duplicates and moves a repeated landing to the end.
    Leave(*ground.entity, ground.element);
    grounds.push_back(ground);
}

void Footing::Leave(const Entity& entity, int element) {
    std::erase_if(grounds, [&](const Ground& ground) { return ground.entity.Is(entity) && ground.element == element; });
}

void Footing::Prune() {
    std::erase_if(grounds, [](const Ground& ground) { return !ground.entity; });
}

}  // namespace qalam
