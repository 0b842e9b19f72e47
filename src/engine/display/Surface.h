#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/display/Bitmap.h"

namespace qalam {

/// Pixels as SDL takes them, laid out like those of a `Bitmap`.
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Stops the program when the file is not a picture.
Surface LoadSurface(const std::filesystem::path& file);

/// Shares the bitmap's pixels, and is only for reading them.
Surface SurfaceOver(const Bitmap& bitmap);

}  // namespace qalam
