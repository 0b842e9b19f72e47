/*
 * Finds where a creature can get on or off a graph, comparing it with node positions that include
 * the parent's.
 */
#include "game/Climbable.h"

#include "game/entities/Entity.h"

namespace qalam {

Vec2 Climbable::GetNodePosition(int index) const {
    return GetNode(index).position + (parent ? parent->Position() : Vec2{});
}

std::optional<int> Climbable::ClosestGround(Vec2 creature) const {
    constexpr float noticedWithin = 100;
    constexpr Vec2 reach{50, 80};
    // Without a parent, node 1 must exist, since it supplies the x for this first test.
    if (std::abs((parent ? parent->X() : GetNode(1).position.x) - creature.x) > noticedWithin) return std::nullopt;
    for (int index = 1; HasNode(index); ++index) {
        const bool inReach = Rect::Around(GetNodePosition(index), reach * 2).Contains(creature);
        if (inReach && GetNode(index).type == NodeType::exit) return index;
    }
    return std::nullopt;
}

}  // namespace qalam
