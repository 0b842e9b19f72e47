#pragma once

#include "game/entities/Entity.h"

namespace qalam {

/// A fixed piece of the level. By itself it is an invisible wall.
class Environment : public Entity {
public:
    Environment(Game& world, const Rect& area);

    void Display(Group& parent, bool isNew) override;
    virtual void SetTint(Color tint) { object->fill = tint; }

    /// Where the piece belongs. A quake lifts the ground and puts it back there.
    const Vec2 initialPosition;

protected:
    Environment(Game& world, const Name& pieceType, const ClassSet& pieceClasses, const Rect& area);

    /// Makes it the piece's display object, at the piece's place.
    void Show(DisplayObject& shown);
};

}  // namespace qalam
