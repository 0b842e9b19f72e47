#include "engine/display/Bitmap.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/Log.h"

namespace qalam {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface wrap(const Bitmap& bitmap) {
    // SDL has no surface of constant pixels; `SavePng` only reads them.
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    Require(loaded != nullptr, "cannot load {}: {}", file.string(), IMG_GetError());
    Bitmap bitmap{loaded->w, loaded->h, std::vector<Pixel>(static_cast<std::size_t>(loaded->w) * loaded->h)};
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, wrap(bitmap).get(), nullptr);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(wrap(*this).get(), file.c_str()) == 0;
}

}  // namespace qalam
