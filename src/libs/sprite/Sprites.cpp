/*
 * Turns a file name into a sprite: a skeletal one when the name contains "json", otherwise a
 * single frame. Skeletal sprites made from the same file share one `Figure`, which is built on the
 * first request and then kept in `figures`.
 */
#include "libs/sprite/Sprites.h"

#include "engine/core/Log.h"
#include "libs/Images.h"
#include "libs/sprite/Figure.h"
#include "libs/sprite/StaticSprite.h"

namespace qalam {
namespace {

constexpr Name defaultAnimation = "idle";

Vec2 required(Vec2 size) {
    // Only a side of exactly 0 is refused; a negative one passes this check.
    Require(size.x != 0 && size.y != 0, "WIDTH OR HEIGHT NIL!");
    return size;
}

}  // namespace

Sprites::Sprites(const Storage& files, const Images& pictures) : storage(files), images(pictures) {}

Sprites::~Sprites() = default;

std::unique_ptr<Sprite> Sprites::LoadSprite(Group& group, std::string_view file, Vec2 size, Name animation, Vec2 offset,
                                            float speed) {
    if (IsSkeletal(file)) return LoadSkeletal(group, file, size, animation, offset, speed);
    return std::make_unique<StaticSprite>(images, group, file, required(size));
}

std::unique_ptr<SkeletalSprite> Sprites::LoadSkeletal(Group& group, std::string_view file, Vec2 size, Name animation,
                                                      Vec2 offset, float speed) {
    auto sprite = std::make_unique<SkeletalSprite>(figureOf(file), group, required(size),
                                                   animation.Empty() ? defaultAnimation : animation, offset);
    sprite->SetSpeed(speed);
    return sprite;
}

bool Sprites::IsSkeletal(std::string_view file) {
    return file.find("json") != std::string_view::npos;
}

const SkeletonData& Sprites::SkeletonOf(std::string_view file) {
    return figureOf(file).data;
}

std::vector<std::string> Sprites::UnknownAnimations() const {
    std::vector<std::string> lines;
    // Only figures requested so far are asked, and the order of the map sorts the lines by file.
    for (const auto& [file, figure] : figures) {
        for (const Name& name : figure->UnknownAnimations()) lines.push_back(fmt::format("{}: {}", file, name.Text()));
    }
    return lines;
}

Figure& Sprites::figureOf(std::string_view file) {
    // The map's transparent comparison lets it be searched with the view itself, so finding a
    // known file builds no string.
    auto known = figures.find(file);
    if (known == figures.end()) {
        known = figures.emplace(file, std::make_unique<Figure>(storage, file, images.skeletonParts)).first;
    }
    // Nothing is erased from the map and adding entries moves none, so the reference stays good
    // for as long as this object lives.
    return *known->second;
}

}  // namespace qalam
