#pragma once

#include "userdata/BlockType.h"

namespace qalam {

class Entity;

/// A rectangle on an entity, where flyers land and things hang. Hold on to the entity, which owns it.
class Perch {
public:
    Perch(const BlockType::PerchArea& area, Entity& parent) : parent(parent), area(area) {}

    Vec2 GetGamePosition() const;
    Vec2 GetNearestLocation(Vec2 /*point*/) const { return GetGamePosition(); }
    /// The edges are outside.
    bool Contains(Vec2 point) const;

    Entity& parent;

private:
    BlockType::PerchArea area;
};

}  // namespace qalam
