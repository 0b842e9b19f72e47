#pragma once

#include "engine/input/Events.h"

namespace qalam {

class Group;

/// One screen of the application. It is created at its first visit and kept for the later ones.
template <class Parameters>
class Scene {
public:
    virtual ~Scene() = default;

    /// `view` is new and empty, and is removed with all that it holds after `Exit`.
    virtual void Enter(Group& view, const Parameters& parameters) = 0;
    virtual void Exit() = 0;

    /// Sixty times a second; the time is in seconds, and stands still while the application is suspended.
    virtual void OnFrame(double /*time*/) {}
    virtual bool OnKey(const KeyEvent& /*event*/) { return false; }
    virtual void OnSystem(SystemEvent /*event*/) {}
    virtual void OnUnhandledError(const char* /*message*/) {}
};

}  // namespace qalam
