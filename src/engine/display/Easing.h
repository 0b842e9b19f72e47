#pragma once

#include "engine/core/Vec2.h"

namespace qalam {

/// Turns the fraction of the time that has passed into the fraction of the way that is done.
using Easing = float (*)(float);

namespace easing {

inline float linear(float t) {
    return t;
}

inline float inQuad(float t) {
    return t * t;
}

inline float outQuad(float t) {
    return t * (2 - t);
}

inline float outExpo(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

inline float inOutExpo(float t) {
    return t < 0.5F ? (1 - outExpo(1 - 2 * t)) / 2 : (1 + outExpo(2 * t - 1)) / 2;
}

inline float outSine(float t) {
    return std::sin(t * pi / 2);
}

inline float inOutSine(float t) {
    return (1 - std::cos(t * pi)) / 2;
}

}  // namespace easing
}  // namespace qalam
