/*
 * Reads a skeleton file and matches its attachments to sheet frames by name, once for the sprites
 * that share it; `Find` then looks up animations and notes the names that are missing.
 */
#include "libs/sprite/Figure.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonFile.h"

namespace qalam {
namespace {

SkeletonData readSkeleton(const Storage& storage, std::string_view path) {
    const auto text = storage.Read(path, Folder::resources);
    Require(text.has_value(), "skeleton {} not found!", path);
    try {
        return ReadSkeleton(ParseJson(*text));
    } catch (const std::logic_error& fault) {
        throw std::logic_error(fmt::format("{}: {}", path, fault.what()));
    }
}

std::vector<TextureRegion> findRegions(const SkeletonData& data, const MultiSheet& parts) {
    std::vector<TextureRegion> regions;
    for (const auto& attachment : data.attachments) {
        const MultiSheet::Frame* frame = parts.GetFrame(attachment.name);
        if (!frame) Log("Error creating image: {}", attachment.name);
        // An empty region takes the place of a missing frame, so that indexes still match the
        // attachments.
        regions.push_back(frame ? frame->region : TextureRegion{});
    }
    return regions;
}

}  // namespace

// The members initialise in the order of their declaration, which matters because `regions` and
// `still` are made from `data`.
Figure::Figure(const Storage& storage, std::string_view path, const MultiSheet& parts)
    : file(path), data(readSkeleton(storage, path)), regions(findRegions(data, parts)), still(data.BlankAnimation()) {}

const Animation* Figure::Find(Name animation) {
    const Animation* found = data.FindAnimation(animation);
    // A missing name is logged once, however often it is asked for.
    if (!found && std::ranges::count(unknownAnimations, animation) == 0) {
        Log("{} has no animation {}", file, animation.Text());
        unknownAnimations.push_back(animation);
    }
    return found;
}

}  // namespace qalam
