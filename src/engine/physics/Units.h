/*
 * Converts vectors between the engine's units and Box2D's metres at thirty units to the metre, so
 * 60 units make 2 metres.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Vec2.h"

namespace qalam {

inline constexpr float unitsPerMetre = 30;

inline b2Vec2 ToMetres(Vec2 units) {
    return {units.x / unitsPerMetre, units.y / unitsPerMetre};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return {metres.x * unitsPerMetre, metres.y * unitsPerMetre};
}

}  // namespace qalam
