#pragma once

#include "game/entities/terrain/Environment.h"

namespace qalam {

/// A branch or a ledge of the level's scenery that birds can see and land on.
class InvisiblePerch final : public Environment {
public:
    static constexpr Name typeName = "invisiblePerch";

    /// Only the body that birds see is turned; the area in which they settle stays level.
    InvisiblePerch(Game& world, const Rect& area, float rotation)
        : Environment(world, typeName, {classes::perch}, area), rotation(rotation) {
        data.physics->isSensor = true;
        data.areas.perch = {.size = area.Size()};
    }

    void Display(Group& parent, bool isNew) override {
        Environment::Display(parent, isNew);
        object->SetRotation(rotation);
    }

private:
    float rotation;
};

}  // namespace qalam
