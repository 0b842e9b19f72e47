#pragma once

#include <cstdint>
#include <vector>

#include "common/Files.h"

namespace bake {

/// A colour with straight alpha, laid out as PNG has it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Holds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// Gives the clear pixels around a shape its colour, so that filtering pulls no black into its edge.
    void Bleed();

    /// Copies `picture` in, and repeats its edge pixels `extrusion` times outwards.
    void Paste(const Bitmap& picture, int left, int top, int extrusion);

    void WritePng(const Path& file) const;
};

}  // namespace bake
