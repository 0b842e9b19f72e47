#pragma once

#include "libs/sprite/Sprite.h"

namespace qalam {

class Images;

/// One frame of the user-interface sheets. With an unknown frame it has no display object.
class StaticSprite final : public Sprite {
public:
    StaticSprite(const Images& images, Group& group, std::string_view frame, Vec2 size);

    void TintPicture(Color tint) override;
};

}  // namespace qalam
