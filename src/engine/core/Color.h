#pragma once

namespace qalam {

/// Red, green, blue and alpha, each from 0 to 255.
struct Color {
    float r = 255;
    float g = 255;
    float b = 255;
    float a = 255;

    friend constexpr Color operator*(Color c, Color tint) {
        return {c.r * tint.r / 255, c.g * tint.g / 255, c.b * tint.b / 255, c.a * tint.a / 255};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace qalam
