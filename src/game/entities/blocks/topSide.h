#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// The direction in which the top of a block faces: (0, -1) while it stands upright.
inline Vec2 getNormal(const Entity& block) {
    return Vec2::FromAngle(Radians(block.object->Rotation() - 90));
}

inline bool IsOnTopSide(const Entity& block, const Contact& contact) {
    return Dot(getNormal(block), contact.point - contact.ownPosition) > 0;
}

}  // namespace qalam
