#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "libs/MultiSheet.h"

namespace qalam {

/// A skeleton file and the frames of its parts: all that the sprites made of it share.
class Figure {
public:
    /// Stops when the file is missing or broken.
    Figure(const Storage& storage, std::string_view path, const MultiSheet& parts);

    /// Null for an animation that the file lacks, which is logged and remembered as a mistake.
    const Animation* Find(Name animation);
    const std::vector<Name>& UnknownAnimations() const { return unknownAnimations; }

    const std::string file;
    const SkeletonData data;
    /// One for each attachment.
    const std::vector<TextureRegion> regions;
    /// Stands in for a first animation that the file lacks.
    const Animation still;

private:
    std::vector<Name> unknownAnimations;
};

}  // namespace qalam
