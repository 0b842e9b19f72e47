/*
 * Shows an animated sprite as a level piece that carries no classes.
 */
#pragma once

#include "game/Game.h"
#include "game/entities/terrain/Environment.h"
#include "libs/sprite/Sprites.h"

namespace qalam {

/// The rippling water over the river's bed.
class RiverWater final : public Environment {
public:
    // A corner at x 100 gives water from 68 to 580.
    RiverWater(Game& world, Vec2 corner) : Environment(world, "N/A", {}, {corner.x - overhang, corner.y, 512, 64}) {}

    void Display(Group& parent, bool /*isNew*/) override {
        SetSprite(game.context.sprites.LoadSprite(parent, "art/river.json", data.Size(), "idle"));
        // `Show` is not used here, so the position has to be set separately.
        MoveTo(initialPosition);
    }
    void SetTint(Color tint) override { sprite->SetTint(tint); }

private:
    static constexpr float overhang = 32;
};

}  // namespace qalam
