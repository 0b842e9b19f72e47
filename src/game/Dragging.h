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
    /// The finger that slides the view: one whose touch began on the view itself. A touch that began on an animal or
    /// a button was theirs, however far it then slides.
    std::optional<TouchEvent> viewDrag;
};

}  // namespace qalam
