#pragma once

#include "engine/display/Group.h"
#include "game/Context.h"

namespace qalam {

/// Leads to one player's statistics. It is dim, and does nothing, while that player has no saved world.
class BookIcon {
public:
    BookIcon(Context& context, Group& parent, int player, const Rect& area, Callback onOpen);

    bool IsInUse() const { return inUse; }
    void Dim();

private:
    Owned<DisplayObject> object;
    bool inUse;
};

}  // namespace qalam
