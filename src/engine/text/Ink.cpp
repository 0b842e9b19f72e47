/*
 * Stamp visits only the pixels that both pictures share and keeps the larger coverage, so
 * overlapping ink stays within 255 and blank paper wipes nothing out.
 */
#include "engine/text/Ink.h"

#include <algorithm>

namespace qalam {

Ink Ink::Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

void Ink::Stamp(const Ink& other, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + other.height, height); ++y) {
        // With left at -3, copying begins at column 3 of the other picture.
        for (int x = std::max(left, 0); x < std::min(left + other.width, width); ++x) {
            std::uint8_t& pixel = coverage[y * width + x];
            pixel = std::max(pixel, other.coverage[(y - top) * other.width + x - left]);
        }
    }
}

}  // namespace qalam
