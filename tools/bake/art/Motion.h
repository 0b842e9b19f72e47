#pragma once

#include <map>
#include <variant>

#include "art/Source.h"

namespace bake {

enum class Property { rotate, x, y, scale, scaleX, scaleY, alpha, shown };

/// Values at fractions of an animation, held before the first and after the last.
struct Keys {
    struct Key {
        float fraction = 0;
        float value = 0;
    };
    enum class Easing { smooth, linear, stepped };

    std::vector<Key> keys;
    Easing easing = Easing::smooth;

    float At(float fraction) const;
};

/// A sine over an animation.
struct Wave {
    float amplitude = 0;
    float cycles = 1;
    float phase = 0;
    float around = 0;

    float At(float fraction) const;
};

/// As high or low as it takes to touch the ground, which only the whole pose can tell.
struct Planted {
    float At(float) const { return 0; }
};

using Track = std::variant<Keys, Wave, Planted>;

/// One animation of a rig, as its motion file describes it. Parts are numbered as in the rig.
struct Motion {
    std::string name;
    float seconds = 0;
    std::map<std::pair<std::size_t, Property>, Track> tracks;
    /// The parts, with all that hang on them, whose lowest point stays on the ground; empty when the rig moves freely.
    std::vector<std::size_t> groundedOn;
    Source source;

    /// Null when there is none.
    const Track* Find(std::size_t part, Property property) const;

    float Value(std::size_t part, Property property, float fraction, float untracked) const;
};

}  // namespace bake
