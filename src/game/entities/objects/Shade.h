#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// A parasol, whose shadow wanders over the ground with the sun.
class Shade final : public Entity {
public:
    using Entity::Entity;

    void Display(Group& parent, bool isNew) override;
    void MoveTo(Vec2 position) override;
    void Update(Step step) override;

    /// The centre of the shadow, also at night, when it cannot be seen.
    Vec2 ShadowPosition() const;

private:
    void CreateInteractions() override { interaction.AddBehaviour(&Shade::followTheSun, 1); }
    void followTheSun(Step step);

    Owned<DisplayObject> shade;
    /// How far to the right the shadow would fall if the parasol lay on the ground.
    float xOffset = 0;
};

}  // namespace qalam
