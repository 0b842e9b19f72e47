#include "engine/system/Device.h"

#include <SDL.h>

namespace qalam {
namespace {

std::filesystem::path takePath(char* text) {
    std::filesystem::path path = text ? text : ".";
    SDL_free(text);
    return path;
}

}  // namespace

std::filesystem::path ResourceFolder() {
    return takePath(SDL_GetBasePath()) / "resources";
}

std::filesystem::path DefaultDocumentsFolder() {
    return takePath(SDL_GetPrefPath(nullptr, "qalam"));
}

}  // namespace qalam
