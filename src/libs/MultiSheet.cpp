/*
 * Loads numbered pairs of JSON descriptor and PNG image into one texture and indexes their frames
 * by name. The constructor reads each descriptor, builds the texture from all the images, and only
 * then adds the frames, because a frame's region needs the texture's address and its sheet's
 * origin in it.
 */
#include "libs/MultiSheet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace qalam {
namespace {

Texture::File sheetImage(const Storage& storage, const std::string& image, const Json& descriptor) {
    const Json& sheet = Member(descriptor, "sheet");
    const auto width = ReadWhole(Member(sheet, "sheetContentWidth"), 1);
    const auto height = ReadWhole(Member(sheet, "sheetContentHeight"), 1);
    Require(width && height && storage.Exists(image, Folder::resources), "cannot load sheet {}", image);
    Log("loaded sheet {}", image);
    return {*storage.Resolve(image, Folder::resources), *width, *height};
}

MultiSheet::Frame readFrame(const Json& frame, const Texture& texture, Vec2 sheetOrigin, float pixelsPerUnit) {
    const auto pixels = [&](std::string_view key, float absent = 0) {
        return ReadNumber(Member(frame, key)).value_or(absent);
    };
    const Rect source{sheetOrigin.x + pixels("x"), sheetOrigin.y + pixels("y"), pixels("width"), pixels("height")};
    // A frame without any source values counts as untrimmed, which makes `kept` the full (0, 0, 1,
    // 1).
    const Vec2 whole{pixels("sourceWidth", source.w), pixels("sourceHeight", source.h)};
    // The part of the whole picture left after trimming, in fractions: 40 x 30 pixels kept at (5,
    // 12) of 50 x 60 give (0.1, 0.2, 0.8, 0.5), and a size of 25 x 30 units at 2 pixels per unit.
    const Rect kept{pixels("sourceX") / whole.x, pixels("sourceY") / whole.y, source.w / whole.x, source.h / whole.y};
    return {{&texture, source, kept}, whole / pixelsPerUnit};
}

}  // namespace

MultiSheet::MultiSheet(const Storage& storage, const SheetSet& set, bool highResolution) {
    if (highResolution) Log("loading high res sheets");
    std::vector<Json> descriptors;
    std::vector<Texture::File> images;
    for (int number = 1; number <= (highResolution ? set.highCount : set.lowCount); ++number) {
        const std::string sheet = fmt::format("{}{}{}", set.base, number, highResolution ? highResolutionSuffix : "");
        descriptors.push_back(ParseJson(storage.Read(sheet + ".json", Folder::resources).value_or("")));
        images.push_back(sheetImage(storage, sheet + ".png", descriptors.back()));
    }
    texture.emplace(std::move(images));
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        addFrames(descriptors[i], texture->Origin(i), highResolution ? 2 : 1);
    }
}

void MultiSheet::addFrames(const Json& descriptor, Vec2 sheetOrigin, float pixelsPerUnit) {
    const auto rectangles = Elements(Member(Member(descriptor, "sheet"), "frames"));
    const Json& frameIndex = Member(descriptor, "frameIndex");
    for (const std::string_view name : Keys(frameIndex)) {
        // Frame numbers count from 1, hence the lower bound here and the subtraction below.
        const auto number = ReadWhole(Member(frameIndex, name), 1, static_cast<int>(rectangles.size()));
        Require(number.has_value(), "frame {} is not on its sheet", name);
        // `emplace` keeps an existing entry, so a name repeated on a later sheet does not replace
        // it.
        frames.emplace(name, readFrame(rectangles[*number - 1], *texture, sheetOrigin, pixelsPerUnit));
    }
}

const MultiSheet::Frame* MultiSheet::GetFrame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

}  // namespace qalam
