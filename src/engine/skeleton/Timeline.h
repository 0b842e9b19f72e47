#pragma once

#include <algorithm>
#include <vector>

namespace qalam {

/// How a value travels from one key to the next.
enum class Curve { linear, smooth, stepped };

/// One property's values over the seconds of an animation.
template <class Value>
struct Timeline {
    struct Key {
        float time = 0;
        Value value;
        Curve curve = Curve::linear;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    /// `unkeyed` holds before the first key, and the last key holds for ever.
    template <class Between>
    Value At(float time, const Value& unkeyed, Between between) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return unkeyed;
        const Key& last = *(next - 1);
        if (next == keys.end() || last.curve == Curve::stepped) return last.value;
        const float way = (time - last.time) / (next->time - last.time);
        return between(last.value, next->value, last.curve == Curve::smooth ? way * way * (3 - 2 * way) : way);
    }
};

}  // namespace qalam
