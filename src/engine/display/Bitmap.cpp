/*
 * Moves pictures between image files and plain pixel arrays by way of SDL surfaces.
 */
#include "engine/display/Bitmap.h"

#include <SDL_image.h>

#include "engine/display/Surface.h"

namespace qalam {

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded = LoadSurface(file);
    const auto* first = static_cast<const Pixel*>(loaded->pixels);
    // Copies the pixels in one run, which relies on four-byte pixels and rows without padding.
    return {loaded->w, loaded->h, {first, first + static_cast<std::size_t>(loaded->w) * loaded->h}};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(SurfaceOver(*this).get(), file.c_str()) == 0;
}

}  // namespace qalam
