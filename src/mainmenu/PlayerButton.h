#pragma once

#include "engine/display/Group.h"
#include "game/Context.h"

namespace qalam {

/// One player's animal, which tells a tap from a two-second hold.
class PlayerButton {
public:
    struct Actions {
        /// While this answers false, no touch begins on the button.
        std::function<bool()> isEnabled;
        Callback onTap;
        Callback onHold;
    };

    PlayerButton(Context& context, Group& parent, int player, const Rect& area, Actions actions);

private:
    bool touch(const TouchEvent& event);
    bool isPressed() const;
    void press();
    void release(const TouchEvent& event);

    Stage& stage;
    Actions actions;
    Owned<DisplayObject> object;
    bool held = false;
    Ticket holdTimer;
};

}  // namespace qalam
