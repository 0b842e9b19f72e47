/*
 * Prepares pictures in memory and saves them as PNG. Bleed gives clear pixels the colour of their
 * surroundings, Paste copies a picture into a larger one with its edges repeated outwards, and
 * WritePng encodes the result. The first two guard against wrong colours at the edges when a
 * renderer blends neighbouring pixels.
 */
#include "art/Bitmap.h"

#include <png.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int bleedDistance = 2;

/// Clear, in the mean colour of what is drawn nearby.
Pixel colourAround(const Bitmap& bitmap, int x, int y) {
    // Colours are weighted by alpha, so faint pixels count for little: 200 at alpha 255 and 100 at
    // alpha 85 give 59500 / 340 = 175, not 150. At most 25 pixels are summed, far within an int.
    int r = 0, g = 0, b = 0, weight = 0;
    for (int row = std::max(y - bleedDistance, 0); row <= std::min(y + bleedDistance, bitmap.height - 1); ++row) {
        for (int column = std::max(x - bleedDistance, 0); column <= std::min(x + bleedDistance, bitmap.width - 1);
             ++column) {
            const Pixel near = bitmap.At(column, row);
            r += near.r * near.a;
            g += near.g * near.a;
            b += near.b * near.a;
            weight += near.a;
        }
    }
    // Nothing is drawn nearby, and this also avoids dividing by zero.
    if (weight == 0) return {};
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    return {mean(r), mean(g), mean(b), 0};
}

}  // namespace

void Bitmap::Bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Works in place without a copy: filled pixels keep alpha 0 and so weigh nothing for
            // those after them. The colour therefore spreads no further than bleedDistance.
            if (At(x, y).a == 0) At(x, y) = colourAround(*this, x, y);
        }
    }
}

void Bitmap::Paste(const Bitmap& picture, int left, int top, int extrusion) {
    for (int y = -extrusion; y < picture.height + extrusion; ++y) {
        for (int x = -extrusion; x < picture.width + extrusion; ++x) {
            // Parts that fall outside this bitmap are left out.
            if (!Holds(left + x, top + y)) continue;
            At(left + x, top + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

void Bitmap::WritePng(const Path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the encoded size, so a single call is enough. The call then sets size to
    // the bytes really used, and only those are written to the file.
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = bytes.size();
    // A row stride of 0 tells libpng that rows follow each other without gaps. On failure the
    // exception leaves before the file is touched.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw ContentError(file, image.message);
    }
    WriteFile(file, {bytes.data(), size});
}

}  // namespace bake
