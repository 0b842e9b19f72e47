#pragma once

#include "engine/system/Json.h"

namespace qalam {

class Entity;
class Game;

Json SaveEntity(Entity& entity);

/// Brings an entity back as it stood, but for its `persistent` fields. Null when its type or its id is no good.
Entity* SpawnSavedEntity(Game& game, const Json& saved);

/// Needs every saved entity to have been spawned, because it links the references between them.
void RestorePersistent(Entity& entity, const Json& saved);

}  // namespace qalam
