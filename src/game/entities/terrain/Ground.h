#pragma once

#include "game/entities/terrain/EnvironmentImage.h"

namespace qalam {

/// One tile of the strip that everything stands on.
class Ground : public EnvironmentImage {
public:
    static constexpr Vec2 size{256, 128};

    Ground(Game& world, std::string_view image, float x)
        : EnvironmentImage(world, image, Rect::Around({x, worldHeight}, size),
                           {classes::environment, classes::solid, classes::sticky, classes::ground}) {
        data.physics->bounce = 0.1F;
        data.areas.physics = {{-128, -44}, {128, -44}, {128, 64}, {-128, 64}};
    }

    void Display(Group& parent, bool isNew) override;
    void SetTint(Color tint) override;
    /// Puts it that far above its place.
    void Lift(float height);

private:
    /// The tile's mirror image, which fills the gap under it while it is lifted.
    Handle<DisplayObject> subsoil;
};

}  // namespace qalam
