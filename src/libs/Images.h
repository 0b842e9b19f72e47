#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "libs/MultiSheet.h"

namespace qalam {

/// Every picture of the game, in the resolution that suits the screen. It must outlive the images that it makes.
class Images {
public:
    Images(const Storage& files, bool sharpScreen);

    /// A frame of the user-interface sheets, stretched to a size. Null when there is no such frame.
    Image* load(Group& group, std::string_view name, Vec2 size) const;

    /// A frame of the user-interface sheets, as large as it fits into the box.
    Image& loadCropped(Group& group, std::string_view name, Vec2 box) const;

    /// A block type's picture, as large as it fits into the box: a frame, or a PNG file with the proportions of `size`.
    Image& loadIcon(Group& group, std::string_view image, Vec2 size, Vec2 box);

    /// A PNG file of the resources, stretched to a size. A sharp screen gets its "@2x" variant, if it has one.
    Image& loadPicture(Group& group, std::string_view path, Vec2 size);

    /// A frame of the background sheets, at the size at which it was drawn.
    Image& loadBackground(Group& group, std::string_view name) const;

    /// Whether a block type's `image` names a file rather than a frame.
    static bool IsFile(std::string_view image);

    const MultiSheet ui;
    const MultiSheet background;
    const MultiSheet skeletonParts;

private:
    std::string sharpestVariant(std::string_view path) const;

    const Storage& storage;
    bool highResolution;
    std::map<std::string, Texture, std::less<>> pictures;
};

/// The largest size of the same proportions that the box holds.
Vec2 FittedInto(Vec2 size, Vec2 box);

}  // namespace qalam
