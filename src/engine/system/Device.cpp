/*
 * Finds the folders for resources and saves from the paths that SDL reports.
 */
#include "engine/system/Device.h"

#include <SDL.h>

namespace qalam {
namespace {

std::filesystem::path takePath(char* text) {
    // Takes over a string allocated by SDL, so the text is copied into the path before it is
    // freed. Null, SDL's sign of failure, becomes the current folder.
    std::filesystem::path path = text ? text : ".";
    SDL_free(text);
    return path;
}

}  // namespace

std::filesystem::path ResourceFolder() {
    const std::filesystem::path program = takePath(SDL_GetBasePath());
    const std::filesystem::path built = program / "resources";
    const std::filesystem::path installed = (program / QALAM_INSTALLED_RESOURCES).lexically_normal();
    // The installed folder is chosen only when it exists and the built one does not. With neither
    // present, the answer is the built path.
    return std::filesystem::exists(built) || !std::filesystem::exists(installed) ? built : installed;
}

std::filesystem::path DefaultDocumentsFolder() {
    return takePath(SDL_GetPrefPath(nullptr, "qalam"));
}

}  // namespace qalam
