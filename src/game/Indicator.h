#pragma once

#include "engine/display/Group.h"

namespace qalam {

class Entity;

/// A pointer at the edge of the screen to an animal that is out of sight. Tapping it takes the camera there.
class Indicator {
public:
    explicit Indicator(Entity& animal);

    void Update(float dt);
    /// `side` is 1 for the right edge and -1 for the left; places count upwards from 0, then inwards.
    void Show(int side, int place);
    void Hide() { group->isVisible = false; }
    bool IsShown() const { return group->isVisible; }
    Vec2 Position() const { return group->Position(); }
    /// Flags for a moment that the animal is starving.
    void ShowAlert();

private:
    Entity& animal;
    Owned<Group> group;
    Owned<DisplayObject> alert;
    float alertTime = 0;
};

}  // namespace qalam
