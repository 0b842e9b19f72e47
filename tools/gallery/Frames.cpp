/*
 * Loads sheets numbered from 1, each a JSON descriptor with a PNG, until a descriptor is missing,
 * and indexes their frames by name. A name found again in a later sheet replaces the earlier one.
 */
#include "gallery/Frames.h"

#include <nlohmann/json.hpp>

#include "engine/system/Json.h"

namespace qalam {

Frames::Frames(const Storage& storage, const std::string& base) {
    for (int number = 1;; ++number) {
        const std::string path = base + std::to_string(number) + "@2x";
        const auto text = storage.Read(path + ".json", Folder::resources);
        if (!text) return;
        // The regions keep a pointer to this texture, which a deque leaves in place as it grows.
        const Texture& sheet = sheets.emplace_back(*storage.Resolve(path + ".png", Folder::resources));
        const Json descriptor = ParseJson(*text);
        for (const auto& [name, index] : descriptor["frameIndex"].items()) {
            // Frame indices count from 1.
            const Json& frame = descriptor["sheet"]["frames"][index.get<int>() - 1];
            byName[name] = {&sheet, {frame["x"], frame["y"], frame["width"], frame["height"]}};
        }
    }
}

}  // namespace qalam
