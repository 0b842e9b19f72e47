#pragma once

#include <map>

#include "engine/display/Texture.h"
#include "engine/system/Json.h"
#include "engine/system/Storage.h"

namespace qalam {

/// Where a set of numbered image sheets lies, and how many it has in each resolution.
struct SheetSet {
    std::string_view base;
    int lowCount = 0;
    int highCount = 0;
};

inline constexpr std::string_view highResolutionSuffix = "@2x";

/// A loaded set of sheets, whose frames are found by name alone. They share one texture, so they draw in one batch.
class MultiSheet {
public:
    struct Frame {
        TextureRegion region;
        /// The whole picture, trimmed margins included, in stage units: the same in both resolutions.
        Vec2 size;
    };

    MultiSheet(const Storage& storage, const SheetSet& set, bool highResolution);

    /// From the first sheet that holds the name; null when none does.
    const Frame* GetFrame(std::string_view name) const;

    const std::map<std::string, Frame, std::less<>>& Frames() const { return frames; }
    const Texture& GetTexture() const { return *texture; }

private:
    void addFrames(const Json& descriptor, Vec2 sheetOrigin, float pixelsPerUnit);

    std::optional<Texture> texture;
    std::map<std::string, Frame, std::less<>> frames;
};

}  // namespace qalam
