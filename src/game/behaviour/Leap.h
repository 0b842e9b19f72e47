#pragma once

#include "engine/display/Easing.h"
#include "game/Archive.h"

namespace qalam {

/// A leap onto something that cannot miss: a second along a set curve, which rises fast and then levels out.
class Leap {
public:
    void Start(Vec2 from, Vec2 to) {
        jumpOrigin = from;
        jumpTarget = to;
        jumpTime.Start(duration);
    }
    void Stop() { jumpTime.Stop(); }
    explicit operator bool() const { return static_cast<bool>(jumpTime); }

    /// The target may have moved. True in the step in which the leap arrives.
    bool Advance(float dt, Vec2 target) {
        jumpTarget = target;
        return jumpTime.Tick(dt);
    }

    Vec2 Position() const {
        const float done = 1 - jumpTime.left.value_or(0) / duration;
        return jumpOrigin + (jumpTarget - jumpOrigin) * Vec2{done, easing::outExpo(done)};
    }

    void Persist(Archive& archive) {
        archive("jumpTime", jumpTime, duration);
        archive("jumpOrigin", jumpOrigin);
        archive("jumpTarget", jumpTarget);
    }

private:
    static constexpr float duration = 1;

    Countdown jumpTime;
    Vec2 jumpOrigin;
    Vec2 jumpTarget;
};

}  // namespace qalam
