#pragma once

#include "engine/display/Group.h"
#include "game/Context.h"

namespace qalam {

/// The way to the parents' guide. On the very first run it pulses until it is tapped.
class InformationIcon {
public:
    InformationIcon(Context& context, Group& parent, const Rect& area, Callback onTap);

private:
    void beat(float delay, Easing swelling);
    void stopPulse();

    Owned<DisplayObject> object;
    Ticket transition;
};

}  // namespace qalam
