#pragma once

#include <optional>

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
    void Hide() {
        group->isVisible = false;
        shownAt.reset();
    }
    bool IsShown() const { return group->isVisible; }
    Vec2 Position() const { return group->Position(); }
    /// Flags for a moment that the animal is starving.
    void ShowAlert();

private:
    /// Where a pointer stands, on a screen of so many rows.
    struct Place {
        int side;
        int place;
        int rows;
        bool operator==(const Place&) const = default;
    };

    Entity& animal;
    Owned<Group> group;
    Owned<DisplayObject> alert;
    float alertTime = 0;
    /// Where it was last shown, so that a pointer that stays put is not placed again in every update: a crowd out of
    /// sight has hundreds of them.
    std::optional<Place> shownAt;
};

}  // namespace qalam
