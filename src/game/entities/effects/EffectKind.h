#pragma once

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/entities/Effect.h"
#include "game/entities/Kind.h"
#include "libs/SoundPlayer.h"

namespace qalam {

/// Whether the sprite has reached the end of that animation, even if a damaged save has it looping or stopped.
inline bool HasPlayed(const Sprite& sprite, const Name& animation) {
    const bool isPastItsEnd = sprite.State().animationTime > sprite.AnimationDuration();
    return sprite.AnimationName() == animation && (isPastItsEnd || !sprite.Animating());
}

}  // namespace qalam
