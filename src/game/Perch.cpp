/*
 * Places a perch at its parent's position plus an offset, and tests a point by turning it back
 * through the perch's angle.
 */
#include "game/Perch.h"

#include "game/entities/Entity.h"

namespace qalam {

Vec2 Perch::GetGamePosition() const {
    return parent.Position() + area.offset;
}

bool Perch::Contains(Vec2 point) const {
    return Rect::Around({}, area.size).Contains((point - GetGamePosition()).Rotated(-Radians(area.rot)));
}

}  // namespace qalam
