#pragma once

#include <vector>

#include "game/Ref.h"

namespace qalam {

/// Keeps track of what an animal stands on. When it stands on several things, the latest counts.
class Footing {
public:
    struct Ground {
        Ref<> entity;
        int element;
        /// The rotation at which the animal stands upright on it.
        float tilt;
    };

    Footing() { grounds.reserve(4); }

    void Land(const Ground& ground);
    void Leave(const Entity& entity, int element);
    void LeaveAll() { grounds.clear(); }
    /// Forgets whatever has been removed from the world.
    void Prune();

    /// Null in the air.
    const Ground* Current() const { return grounds.empty() ? nullptr : &grounds.back(); }

private:
    std::vector<Ground> grounds;
};

}  // namespace qalam
