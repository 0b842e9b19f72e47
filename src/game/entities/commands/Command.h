#pragma once

#include "game/Game.h"
#include "game/entities/Kind.h"
#include "libs/sprite/GroupSprite.h"

namespace qalam {

/// Changes the world as a whole, and shows nothing of its own.
class Command : public Entity {
public:
    using Entity::Entity;

    void Display(Group& /*parent*/, bool /*isNew*/) override { SetSprite(std::make_unique<GroupSprite>()); }
};

}  // namespace qalam
