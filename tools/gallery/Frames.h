#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/display/Texture.h"
#include "engine/system/Storage.h"

namespace qalam {

/// The frames of a high-resolution sheet set, by name.
struct Frames {
    Frames(const Storage& storage, const std::string& base);

    std::deque<Texture> sheets;
    std::map<std::string, TextureRegion> byName;
};

}  // namespace qalam
