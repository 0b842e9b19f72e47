#pragma once

#include "game/Trash.h"

namespace qalam {

class Entity;

/// What the finger does to the world: carries a block about or into the bin, or else slides the view.
class Dragging {
public:
    explicit Dragging(Game& game);
    ~Dragging();

    /// The touch handler of every pickable block.
    bool BlockTouch(Entity& block, const TouchEvent& touch);
    /// Pans the view while the held block is near an edge of the screen.
    void Update(float dt);
    /// Lets go of an entity that is being removed.
    void Forget(const Entity& entity);

private:
    void pickUp(Entity& block, Vec2 finger);
    void carry(Vec2 finger);
    bool drop(const TouchEvent& touch);
    void release();
    void panNearEdges();
    void keepInsideWorld();
    bool dragView(const TouchEvent& touch);

    Game& game;
    Trash trash;
    Entity* pickedBlock = nullptr;
    /// From the held block's centre to the finger.
    Vec2 touchOffset;
    /// Where the finger that slides the view was last, and where it began.
    std::optional<TouchEvent> lastViewTouch;
};

}  // namespace qalam
