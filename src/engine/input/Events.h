#pragma once

#include "engine/core/Name.h"
#include "engine/core/Vec2.h"

namespace qalam {

enum class TouchPhase { began, moved, ended, cancelled };

/// One step of the one finger, in stage units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 start;

    /// How far the finger is from where it began, both axes added up.
    float Travel() const { return std::abs(position.x - start.x) + std::abs(position.y - start.y); }

    /// Whether the finger is less than `distance` from where it began on each axis.
    bool StayedWithin(float distance) const {
        return std::abs(position.x - start.x) < distance && std::abs(position.y - start.y) < distance;
    }

    bool IsTap() const {
        constexpr float longestTap = 50;
        return phase == TouchPhase::ended && Travel() < longestTap;
    }

    bool IsOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

enum class KeyPhase { down, up };

/// A key going down or coming up.
struct KeyEvent {
    Name name;
    KeyPhase phase = KeyPhase::up;

    bool IsBack() const { return phase == KeyPhase::up && (name == "back" || name == "escape"); }
};

enum class SystemEvent { suspend, resume, exit };

}  // namespace qalam
