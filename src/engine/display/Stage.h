#pragma once

#include "engine/display/Group.h"
#include "engine/display/Viewport.h"
#include "engine/input/TouchRouter.h"

namespace qalam {

/// The root of all that is shown, with the timers and the touches that act on it.
class Stage final : public Group {
public:
    explicit Stage(const Viewport& viewport = {}) : viewport(viewport) {}

    /// Replaces what the canvas holds by the present frame.
    void Paint(Canvas& canvas) const;

    Viewport viewport;
    Scheduler scheduler;
    TouchRouter touches{*this};
};

}  // namespace qalam
