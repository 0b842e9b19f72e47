/*
 * Puts pictures on the stage from two sources: frames of the shared sheets, looked up by name, and
 * single files, which are loaded on first use and kept in `pictures`. `loadIcon` chooses between
 * the two by the look of the name.
 */
#include "libs/Images.h"

#include "engine/core/Log.h"

namespace qalam {
namespace {

constexpr SheetSet uiSheets{"art/ui", 2, 6};
constexpr SheetSet backgroundSheets{"art/background/bkg", 4, 4};
constexpr SheetSet skeletonPartSheets{"art/parts", 1, 2};

const MultiSheet::Frame& requireFrame(const MultiSheet& sheets, std::string_view name) {
    const MultiSheet::Frame* frame = sheets.GetFrame(name);
    Require(frame != nullptr, "image {} not found from sheets!", name);
    return *frame;
}

}  // namespace

Vec2 FittedInto(Vec2 size, Vec2 box) {
    // The smaller ratio keeps the proportions: 200 by 100 in a box of 100 by 100 becomes 100 by
    // 50. Smaller pictures are enlarged. Neither side of `size` may be zero.
    return size * std::min(box.x / size.x, box.y / size.y);
}

Images::Images(const Storage& files, bool sharpScreen)
    : ui(files, uiSheets, sharpScreen),
      background(files, backgroundSheets, sharpScreen),
      skeletonParts(files, skeletonPartSheets, sharpScreen),
      storage(files),
      highResolution(sharpScreen) {}

Image* Images::load(Group& group, std::string_view name, Vec2 size) const {
    const MultiSheet::Frame* frame = ui.GetFrame(name);
    // Unlike the other loaders, this one answers an unknown name with null, which the caller must
    // expect.
    return frame ? &group.Add<Image>(frame->region, size) : nullptr;
}

Image& Images::loadCropped(Group& group, std::string_view name, Vec2 box) const {
    const MultiSheet::Frame& frame = requireFrame(ui, name);
    return group.Add<Image>(frame.region, FittedInto(frame.size, box));
}

Image& Images::loadIcon(Group& group, std::string_view image, Vec2 size, Vec2 box) {
    if (!IsFile(image)) return loadCropped(group, image, box);
    Require(storage.Exists(image, Folder::resources), "icon {} not found!", image);
    return loadPicture(group, image, FittedInto(size, box));
}

Image& Images::loadPicture(Group& group, std::string_view path, Vec2 size) {
    auto picture = pictures.find(path);
    if (picture == pictures.end()) {
        const auto file = storage.Resolve(sharpestVariant(path), Folder::resources);
        Require(file.has_value(), "cannot load {}", path);
        // Stored under the plain path, whichever variant was loaded, so the file lookup happens
        // once per path.
        picture = pictures.try_emplace(std::string(path), *file).first;
    }
    return group.Add<Image>(TextureRegion::Whole(picture->second), size);
}

Image& Images::loadBackground(Group& group, std::string_view name) const {
    const MultiSheet::Frame& frame = requireFrame(background, name);
    return group.Add<Image>(frame.region, frame.size);
}

bool Images::IsFile(std::string_view image) {
    return image.find("png", 1) != std::string_view::npos;
}

std::string Images::sharpestVariant(std::string_view path) const {
    std::string variant(path);
    // The suffix goes before the last dot. Without a dot `rfind` gives `npos`, and the minimum
    // turns that into the end of the path.
    variant.insert(std::min(variant.rfind('.'), variant.size()), highResolutionSuffix);
    // The plain path serves when the screen is not sharp or no such variant exists.
    return highResolution && storage.Exists(variant, Folder::resources) ? variant : std::string(path);
}

}  // namespace qalam
