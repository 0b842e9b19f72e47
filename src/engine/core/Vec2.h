#pragma once

#include <cmath>
#include <iosfwd>
#include <numbers>

namespace qalam {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * pi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / pi;
}

/// -1, 0 or 1.
constexpr int Sign(float value) {
    return (value > 0) - (value < 0);
}

/// The remainder that takes the divisor's sign: `Modulo(-10, 360)` is 350.
inline float Modulo(float value, float divisor) {
    return value - std::floor(value / divisor) * divisor;
}

/// A point, a direction or a size. On the stage y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector at an angle in radians.
    static Vec2 FromAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }

    float Length() const { return std::sqrt(x * x + y * y); }
    float Angle() const { return std::atan2(y, x); }
    Vec2 Rotated(float angle) const {
        const Vec2 turn = FromAngle(angle);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// As "(x, y)", which is how a test's output and its list of cases show a point.
void PrintTo(Vec2 vector, std::ostream* out);

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace qalam
