#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Vec2.h"

namespace qalam {

/// A colour as a picture stores it, one byte a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A picture in memory, row by row from the top, with straight alpha.
struct Bitmap {
    /// Stops the program when the file is not a picture.
    static Bitmap Load(const std::filesystem::path& file);
    bool SavePng(const std::filesystem::path& file) const;

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace qalam
