#pragma once

#include "engine/display/Group.h"
#include "libs/sprite/Sprite.h"

namespace qalam {

/// Stands for a group that a kind fills and places itself (a swarm, the stars), or for nothing at all (a command).
/// Tinting, moving and `removeSelf` leave the group alone; it goes when the sprite does.
class GroupSprite : public Sprite {
public:
    GroupSprite() = default;
    explicit GroupSprite(Group& group) : Sprite(group) {}

    void MoveTo(Vec2 /*position*/) override {}
    void removeSelf(bool /*instant*/ = false) override {}
};

}  // namespace qalam
