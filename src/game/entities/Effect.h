#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// Something that happens rather than lives: it has no body, is placed by its record's layer and moves itself.
class Effect : public Entity {
public:
    explicit Effect(const Birth& birth) : Entity(birth) {
        classes.Add(classes::effect);
        activated = true;
    }
};

}  // namespace qalam
