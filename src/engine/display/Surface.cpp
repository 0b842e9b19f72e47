/*
 * Makes RGBA32 surfaces, either decoded from a file or laid over a bitmap's memory.
 */
#include "engine/display/Surface.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace qalam {

Surface LoadSurface(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // One check covers both steps, as a failed conversion leaves the pointer null too.
    Require(loaded != nullptr, "cannot load {}: {}", file.string(), IMG_GetError());
    return loaded;
}

Surface SurfaceOver(const Bitmap& bitmap) {
    constexpr int bytes = sizeof(Pixel);
    // SDL does not free pixels handed to it this way, so the bitmap keeps them and must outlive
    // the surface.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               8 * bytes, bitmap.width * bytes, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace qalam
