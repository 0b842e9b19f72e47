#pragma once

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/entities/Effect.h"
#include "game/entities/Kind.h"
#include "libs/SoundPlayer.h"

namespace qalam {

/// The y of the world at the top of the screen: 0, unless a wide screen cuts off the sky.
inline float SkyTop(const Game& game) {
    return worldHeight - game.context.stage.viewport.Height();
}

/// Whether the sprite has reached the end of that animation, even if a damaged save has it looping or stopped.
inline bool HasPlayed(const Sprite& sprite, const Name& animation) {
    const bool isPastItsEnd = sprite.State().animationTime > sprite.AnimationDuration();
    return sprite.AnimationName() == animation && (isPastItsEnd || !sprite.Animating());
}

}  // namespace qalam
