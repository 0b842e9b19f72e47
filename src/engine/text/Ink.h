#pragma once

#include <cstdint>
#include <vector>

namespace qalam {

/// How much ink covers each pixel of some lettering, from 0 to 255, row by row.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    static Ink Blank(int width, int height);

    /// Prints other lettering with its top left corner at a pixel; what does not fit is cut off.
    void Stamp(const Ink& other, int left, int top);
};

}  // namespace qalam
