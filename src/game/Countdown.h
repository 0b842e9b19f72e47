#pragma once

#include <optional>

namespace qalam {

/// Seconds of world time left until something happens. It is true while it runs.
struct Countdown {
    void Start(float seconds) { left = seconds; }
    void Stop() { left.reset(); }
    explicit operator bool() const { return left.has_value(); }

    /// True in the one step in which it runs out, which also stops it.
    bool Tick(float dt) {
        if (!left || (*left -= dt) >= 0) return false;
        Stop();
        return true;
    }

    std::optional<float> left;
};

}  // namespace qalam
