#pragma once

#include "support/WorldFixture.h"

namespace qalam {

/// A world for trying out blocks and objects.
class ObjectFixture : public WorldFixture {
protected:
    /// Makes the id of the next entity even or odd, which decides the way that a ramp or a cannon faces.
    void MirrorNext(bool mirrored) {
        if ((GetGame().NextId() % 2 == 0) == mirrored) GetGame().NextId();
    }

    /// Carries it there with a finger, and lets go.
    void Carry(const Entity& entity, Vec2 to) { Drag(OnScreen(entity.Position()), OnScreen(to)); }

    /// Of its feet above the ground.
    static float Height(const Entity& entity) {
        return groundY - entity.Y() - (entity.Radius() > 0 ? entity.Radius() : entity.data.height / 2);
    }
};

}  // namespace qalam
