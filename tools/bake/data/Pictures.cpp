/*
 * Collects the frames of the numbered interface sheets once, at construction, and answers lookups
 * from them. A name that is no frame is tried as the path of a skeleton file, which is read anew
 * at each lookup.
 */
#include "data/Pictures.h"

#include <fmt/core.h>

#include "data/JsonFile.h"

namespace bake {

using nlohmann::json;

Pictures::Pictures(Path resourceFolder) : resources(std::move(resourceFolder)) {
    for (int number = 1;; ++number) {
        const Path descriptor = resources / fmt::format("art/ui{}.json", number);
        // The first missing number ends the search, so a sheet behind a gap is not read.
        if (!std::filesystem::exists(descriptor)) return;
        readSheet(descriptor);
    }
}

std::optional<Picture> Pictures::Find(const std::string& name) const {
    if (const auto frame = frames.find(name); frame != frames.end()) return frame->second;
    if (!name.ends_with(".json") || !std::filesystem::exists(resources / name)) return std::nullopt;

    const json skeleton = ReadJsonFile(resources / name);
    Picture picture{.width = skeleton.value("width", 0.0), .height = skeleton.value("height", 0.0), .isSkeleton = true};
    const json animations = skeleton.value("animations", json::object());
    for (const auto& animation : animations.items()) picture.animations.insert(animation.key());
    return picture;
}

void Pictures::readSheet(const Path& descriptor) {
    const json sheet = ReadJsonFile(descriptor);
    for (const auto& [name, number] : sheet.at("frameIndex").items()) {
        // frameIndex counts from 1, the array of frames from 0.
        const json& frame = sheet.at("sheet").at("frames").at(number.get<std::size_t>() - 1);
        // The source size wins over the frame's own size. A name that occurs in two sheets keeps
        // the later one.
        frames[name] = {.width = frame.value("sourceWidth", frame.value("width", 0.0)),
                        .height = frame.value("sourceHeight", frame.value("height", 0.0))};
    }
}

}  // namespace bake
