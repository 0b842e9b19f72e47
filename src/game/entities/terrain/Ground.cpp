/*
 * Keeps a ground tile and its flipped copy together when the tile is tinted or lifted.
 */
#include "game/entities/terrain/Ground.h"

#include "game/Game.h"
#include "libs/Images.h"

namespace qalam {

void Ground::Display(Group& parent, bool isNew) {
    EnvironmentImage::Display(parent, isNew);
    if (data.filename.empty()) return;
    subsoil = *game.context.images.load(parent, data.filename, size);
    subsoil->scale.y = -1;
    subsoil->isVisible = false;
}

void Ground::SetTint(Color tint) {
    EnvironmentImage::SetTint(tint);
    if (subsoil) subsoil->fill = tint;
}

void Ground::Lift(float height) {
    constexpr float seam = 1;
    object->SetY(initialPosition.y - height);
    if (!subsoil) return;
    // Placed 127 below the tile, one less than its height, so that the two overlap and no gap
    // shows.
    subsoil->SetPosition(Position() + Vec2{0, size.y - seam});
    subsoil->isVisible = height > 0;
}

}  // namespace qalam
