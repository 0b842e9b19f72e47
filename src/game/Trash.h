#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Owned.h"

namespace qalam {

class Game;

/// The bin that shows while a block is held, and swallows what is dropped on it.
class Trash {
public:
    explicit Trash(Game& game);

    /// Follows the finger that holds a block: faint while it is elsewhere, bright and shaking once it is over the bin.
    void Hover(Vec2 finger);
    /// The bin's upright box, which does not grow while it shakes.
    bool isObjectWithinTrash(Vec2 finger) const;
    void ShowTrash(float alpha);
    void HideTrash();
    void StartShakeTrash();
    void StopShakeTrash() { shakeduration = 0; }
    void TrashShakeUpdate(float dt);

    static constexpr float faint = 0.3F;

private:
    void fadeTo(float alpha, float milliseconds);

    Owned<DisplayObject> icon;
    Ticket transition;
    float targetAlpha = 0;
    float shakeduration = 0;
};

}  // namespace qalam
